<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CCustomSizeDlg</name>
    <message>
        <source>Enter proper dimensions</source>
        <translation>Ange korrekta mått</translation>
    </message>
    <message>
        <source>Please enter correct </source>
        <translation>Ange korrekt </translation>
    </message>
    <message>
        <source>width and height.</source>
        <translation>bredd och höjd.</translation>
    </message>
    <message>
        <source>width.</source>
        <translation>bredd.</translation>
    </message>
    <message>
        <source>height.</source>
        <translation>höjd.</translation>
    </message>
    <message>
        <source>Size is too big</source>
        <translation>Formatet är för stort</translation>
    </message>
    <message>
        <source>Chosen size is bigger than maximum printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>Det valda formatet är större än den aktuella skrivarens största utskriftsyta (%1 %2 × %3 %4)</translation>
    </message>
    <message>
        <source>Size is too small</source>
        <translation>Formatet är för litet</translation>
    </message>
    <message>
        <source>Chosen size is smaller than minimal printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>Det valda formatet är mindre än den aktuella skrivarens minsta utskriftsyta (%1 %2 × %3 %4)</translation>
    </message>
</context>
<context>
    <name>CLatexMediaCatalog</name>
    <message>
        <source>Substrate </source>
        <translation>Substrat </translation>
    </message>
</context>
<context>
    <name>CPageNumberLabel</name>
    <message>
        <source>Page %1</source>
        <translation>Sida %1</translation>
    </message>
</context>
<context>
    <name>CQueryWorker</name>
    <message>
        <source>Done</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Error: couldn&apos;t contact printer driver, %1</source>
        <translation>Fel: skrivardrivrutinen kunde inte nås, %1</translation>
    </message>
    <message>
        <source>Error: can&apos;t get data from the printer driver, %1</source>
        <translation>Fel: inga data kan hämtas från skrivardrivrutinen, %1</translation>
    </message>
    <message>
        <source>it ended without writing an answer</source>
        <translation>den avslutades utan att skriva något svar</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Fel: skrivardrivrutinen kan inte frågas.</translation>
    </message>
</context>
<context>
    <name>CRebuildDlg</name>
    <message>
        <source>Could not resolve printer host name.</source>
        <translation>Skrivarens värdnamn kunde inte slås upp.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect socket trying communicate with remote host</source>
        <translation>Det gick inte att ansluta uttaget för kommunikation med fjärrvärden</translation>
    </message>
</context>
<context>
    <name>CRollOfSettings</name>
    <message>
        <source>No printer profile selected:</source>
        <translation>Ingen skrivarprofil vald:</translation>
    </message>
    <message>
        <source>Printer profile:</source>
        <translation>Skrivarprofil:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopior:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Sidor att skriva ut:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Anges i drivrutinen</translation>
    </message>
    <message>
        <source>Sheet paper</source>
        <translation>Arkpapper</translation>
    </message>
    <message>
        <source>Roll paper</source>
        <translation>Rullpapper</translation>
    </message>
    <message>
        <source>, autocut</source>
        <translation>, automatisk skärning</translation>
    </message>
    <message>
        <source>, honoring inked area</source>
        <translation>, efter tryckt yta</translation>
    </message>
</context>
<context>
    <name>Cv10Region</name>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Plattgeometri</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Plattavstånd</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Copy template</source>
        <translation>Kopiera mall</translation>
    </message>
    <message>
        <source>Copy boundary</source>
        <translation>Kopiera avgränsning</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Ungroup Template</source>
        <translation>Dela upp mall</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Medurs</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Moturs</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Fit Proportionally</source>
        <translation>Anpassa proportionellt</translation>
    </message>
    <message>
        <source>Fill Non-Proportionally</source>
        <translation>Fyll ut oproportionellt</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegla</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Vertikalt</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horisontellt</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Redigera text</translation>
    </message>
    <message>
        <source>Add boundary...</source>
        <translation>Lägg till avgränsning...</translation>
    </message>
    <message>
        <source>Reject border</source>
        <translation>Ta bort bård</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Ta bort bakgrund</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Lägg till bakgrund</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Enfärgad</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Gallerikant</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Färgstick</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Narrow/Wide Gamut</source>
        <translation>Smalt/brett färgomfång</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrigera</translation>
    </message>
    <message>
        <source>High Res with Zoom in/out</source>
        <translation>Hög upplösning med zoom</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Konturering</translation>
    </message>
    <message>
        <source>Generate Separations</source>
        <translation>Skapa separationer</translation>
    </message>
    <message>
        <source>Bring To Top</source>
        <translation>Lägg överst</translation>
    </message>
    <message>
        <source>Push To Bottom</source>
        <translation>Lägg underst</translation>
    </message>
</context>
<context>
    <name>Cv10RegionsScene</name>
    <message>
        <source>Pages: %1 total</source>
        <translation>Sidor: totalt %1</translation>
    </message>
    <message numerus="yes">
        <source>s</source>
        <comment>ending of &quot;column&quot; and &quot;row&quot; after a count; &quot;-&quot; for none</comment>
        <translation>
            <numerusform>-</numerusform>
            <numerusform>er</numerusform>
        </translation>
    </message>
    <message>
        <source> - %1 column%2, %3 row%4</source>
        <translation> - %1 kolumn%2, %3 rad%4</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <translation>Skriver ut %1</translation>
    </message>
    <message>
        <source>Sending job to the queue..</source>
        <translation>Jobbet skickas till kön..</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Dokumentet %1 saknas.</translation>
    </message>
    <message>
        <source>No program was found to open %1.</source>
        <translation>Inget program hittades för att öppna %1.</translation>
    </message>
</context>
<context>
    <name>PrinterTable</name>
    <message>
        <source>Error: couldn&apos;t open %1 file. Make sure to launch an OVSetup application and install at least one printer.</source>
        <translation>Fel: filen %1 kunde inte öppnas. Starta programmet OVSetup och installera minst en skrivare.</translation>
    </message>
    <message>
        <source>Error: get_conf() -- improper configuration file entry</source>
        <translation>Fel: get_conf() -- felaktig post i konfigurationsfilen</translation>
    </message>
    <message>
        <source>Error: there are no printers installed.</source>
        <translation>Fel: inga skrivare är installerade.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Perceptual</source>
        <translation>Perceptuell</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Relativ kolorimetrisk</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Absolute Colorimetric</source>
        <translation>Absolut kolorimetrisk</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>, %1 kopior</translation>
    </message>
    <message>
        <source>, Print to file</source>
        <translation>, Utskrift till fil</translation>
    </message>
    <message>
        <source>, Ink limit %1</source>
        <translation>, Bläckgräns %1</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>Downloading borders</source>
        <translation>Hämtar bårder</translation>
    </message>
    <message>
        <source>The &quot;Borders&quot; folder is empty. Would you like to download
the sample borders from Orvalestra web-site?</source>
        <translation>Mappen ”Borders” är tom. Vill du hämta
exempelbårderna från Orvalestras webbplats?</translation>
    </message>
    <message>
        <source>Downloading shapes</source>
        <translation>Hämtar former</translation>
    </message>
    <message>
        <source>The &quot;Shapes&quot; folder is empty. Would you like to download
the sample shapes from Orvalestra web-site?</source>
        <translation>Mappen ”Shapes” är tom. Vill du hämta
exempelformerna från Orvalestras webbplats?</translation>
    </message>
    <message>
        <source>Downloading cutting images</source>
        <translation>Hämtar skärbilder</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Skrivare</translation>
    </message>
    <message>
        <source>Printer Profile</source>
        <translation>Skrivarprofil</translation>
    </message>
    <message>
        <source>Layout Settings</source>
        <translation>Layoutinställningar</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Bildegenskaper</translation>
    </message>
    <message>
        <source>Size and Position</source>
        <translation>Storlek och position</translation>
    </message>
    <message>
        <source>Input Profiles</source>
        <translation>Indataprofiler</translation>
    </message>
    <message>
        <source>Step and Repeat</source>
        <translation>Steg och upprepa</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparens</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Skuggpunkt</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Utskriftsinställning</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Skärmärken</translation>
    </message>
    <message>
        <source>Cutter Settings</source>
        <translation>Inställningar för skärplotter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>Ögonblicksbilden kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Spara ögonblicksbild</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>De valda inställningarna hör inte till någon av de installerade skrivarna.</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Läs in ögonblicksbild</translation>
    </message>
</context>
<context>
    <name>RebuildJob</name>
    <message>
        <source>Couldn&apos;t parse job file</source>
        <translation>Jobbfilen kunde inte tolkas</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild region. File %1 is missing.</source>
        <translation>Området kunde inte återskapas. Filen %1 saknas.</translation>
    </message>
    <message>
        <source>Profile %1 is missing. Could not rebuild region</source>
        <translation>Profilen %1 saknas. Området kunde inte återskapas</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>%1 kunde inte öppnas</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddFavProfileDlg</name>
    <message>
        <source>Add profile to Favorites</source>
        <translation>Lägg till profil i favoriter</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Smeknamn:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Media name:</source>
        <translation>Medienamn:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Media feed:</source>
        <translation>Mediematning:</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvPDFProfilesSettings</name>
    <message>
        <source>Profiles for PDF images:</source>
        <translation>Profiler för PDF-bilder:</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>CMYK:</source>
        <translation>CMYK:</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Gråskala:</translation>
    </message>
    <message>
        <source>Apply OutPut Intent Action</source>
        <translation>Tillämpa Output Intent</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvProfilesSettings</name>
    <message>
        <source>Grayscale setup:</source>
        <translation>Inställning för gråskala:</translation>
    </message>
    <message>
        <source>Colorize profile:</source>
        <translation>Färgläggningsprofil:</translation>
    </message>
    <message>
        <source>Simulation setup:</source>
        <translation>Inställning för simulering:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Återgivningsmetod:</translation>
    </message>
    <message>
        <source>Embedded profile action:</source>
        <translation>Åtgärd för inbäddad profil:</translation>
    </message>
    <message>
        <source>Missing profiles/untagged TIF, JPG and PSD images:</source>
        <translation>Saknade profiler/TIF-, JPG- och PSD-bilder utan profil:</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>CMYK:</source>
        <translation>CMYK:</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Gråskala:</translation>
    </message>
</context>
<context>
    <name>ov::app::CAnnotationChooser</name>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut:</translation>
    </message>
    <message>
        <source> name</source>
        <translation> namn</translation>
    </message>
    <message>
        <source>, extension</source>
        <translation>, filändelse</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source> date</source>
        <translation> datum</translation>
    </message>
    <message>
        <source> and time</source>
        <translation> och tid</translation>
    </message>
    <message>
        <source>Print annotation</source>
        <translation>Skriv ut anteckning</translation>
    </message>
    <message>
        <source>Print name</source>
        <translation>Skriv ut namn</translation>
    </message>
    <message>
        <source>Print date</source>
        <translation>Skriv ut datum</translation>
    </message>
    <message>
        <source>and extension</source>
        <translation>och filändelse</translation>
    </message>
    <message>
        <source>and time</source>
        <translation>och tid</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Teckensnitt:</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseOSPrinterDlg</name>
    <message>
        <source>Printer Setup</source>
        <translation>Skrivarinställning</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Skrivare:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papper:</translation>
    </message>
    <message>
        <source>Media type:</source>
        <translation>Medietyp:</translation>
    </message>
    <message>
        <source>Tray:</source>
        <translation>Fack:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopior:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientering:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>%1 × %2 dpi</source>
        <translation>%1 × %2 dpi</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Utkast</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
</context>
<context>
    <name>ov::app::CChoosePayloadPage</name>
    <message>
        <source>Choose additional content to download:</source>
        <translation>Välj ytterligare innehåll att hämta:</translation>
    </message>
    <message>
        <source>Cutting Images</source>
        <translation>Skärbilder</translation>
    </message>
    <message>
        <source>Sample images for Kerfane feature will be downloaded to:</source>
        <translation>Exempelbilderna för Kerfane-funktionen hämtas till:</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseProfileByFav</name>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>ov::app::CConsolePDFWindow</name>
    <message>
        <source>PDF Browser</source>
        <translation>PDF-bläddrare</translation>
    </message>
    <message>
        <source>High resolution preview:</source>
        <translation>Förhandsvisning i hög upplösning:</translation>
    </message>
</context>
<context>
    <name>ov::app::CCustomSizeDlg</name>
    <message>
        <source>Custom size</source>
        <translation>Anpassat format</translation>
    </message>
    <message>
        <source>Page sizes:</source>
        <translation>Sidformat:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ov::app::CCutterParamsPopup</name>
    <message>
        <source>Cutter Settings</source>
        <translation>Inställningar för skärplotter</translation>
    </message>
    <message>
        <source>Cutter Specific</source>
        <translation>Skärplotterspecifikt</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>IP-address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>&lt;IP-address&gt;</source>
        <translation>&lt;IP-adress&gt;</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
</context>
<context>
    <name>ov::app::CCutterSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Rundad rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source> tenths of mm</source>
        <translation> tiondels mm</translation>
    </message>
    <message>
        <source>Kiss Cut</source>
        <translation>Anstansning</translation>
    </message>
    <message>
        <source>Kerfane!:</source>
        <translation>Kerfane!:</translation>
    </message>
    <message>
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Bryggornas storlek i tiondels millimeter. Standard är 3 tiondels mm. Noll motsvarar ”Anstansning”.</translation>
    </message>
    <message>
        <source>Image Protection</source>
        <translation>Bildskydd</translation>
    </message>
    <message>
        <source>Blind Cutting (skip printing)</source>
        <translation>Endast skärning (ingen utskrift)</translation>
    </message>
    <message>
        <source>Cut Both Boundaries and Contours</source>
        <translation>Skär både avgränsningar och konturer</translation>
    </message>
    <message>
        <source>No Sorting</source>
        <translation>Ingen sortering</translation>
    </message>
    <message>
        <source>Cutter Hardware Settings</source>
        <translation>Maskinvaruinställningar för skärplotter</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radie:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Utvidgning:</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Bryggavstånd:</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Bryggstorlek:</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Skär </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
</context>
<context>
    <name>ov::app::CDownloadAndRun</name>
    <message>
        <source>Download in progress...</source>
        <translation>Hämtning pågår...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Mappen %1 kan inte skapas.</translation>
    </message>
</context>
<context>
    <name>ov::app::CFitToMarginsDlg</name>
    <message>
        <source>Fit to Margins</source>
        <translation>Anpassa till marginaler</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horisontell:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertikal:</translation>
    </message>
    <message>
        <source>Invalid margins</source>
        <translation>Ogiltiga marginaler</translation>
    </message>
    <message>
        <source>Please enter valid margins.
Minimum horizontal margin is %L1 %2, vertical is %L3 %4</source>
        <translation>Ange giltiga marginaler.
Minsta horisontella marginal är %L1 %2, vertikala %L3 %4</translation>
    </message>
</context>
<context>
    <name>ov::app::CGeneralPreferences</name>
    <message>
        <source>Inches</source>
        <translation>Tum</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Förhandsvisningsstorlek</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Use thumbnails from Images&apos; pane</source>
        <translation>Använd miniatyrerna från bildpanelen</translation>
    </message>
    <message>
        <source>Use alpha channels in PSD-files</source>
        <translation>Använd alfakanaler i PSD-filer</translation>
    </message>
    <message>
        <source>Set Profiles Sorbin offline</source>
        <translation>Använd Profiles Sorbin offline</translation>
    </message>
    <message>
        <source>Lock zoom while adding pages</source>
        <translation>Lås zoomen när sidor läggs till</translation>
    </message>
    <message>
        <source>Enable Templates for V.O.K.</source>
        <translation>Aktivera mallar för V.O.K.</translation>
    </message>
    <message>
        <source>Clear canvas after submitting job to print</source>
        <translation>Töm arbetsytan när jobbet har skickats till utskrift</translation>
    </message>
    <message>
        <source>Remove all opened images and additional pages after submitting job to the queuedeck</source>
        <translation>Ta bort alla öppna bilder och extra sidor när jobbet har skickats till queuedeck</translation>
    </message>
    <message>
        <source>Use printer compensation</source>
        <translation>Använd skrivarkompensation</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Byte av språk</translation>
    </message>
    <message>
        <source>Please restart Orvalestra applications for changes to take place.</source>
        <translation>Starta om Orvalestra-programmen för att ändringarna ska gälla.</translation>
    </message>
</context>
<context>
    <name>ov::app::CICCEntity</name>
    <message>
        <source>No profile found..</source>
        <translation>Ingen profil hittades..</translation>
    </message>
</context>
<context>
    <name>ov::app::CIntentsChooser</name>
    <message>
        <source>Rendering intents</source>
        <translation>Återgivningsmetoder</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Gråskala:</translation>
    </message>
</context>
<context>
    <name>ov::app::CItemHeader</name>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>ov::app::CLatexMediaDlg</name>
    <message>
        <source>Latex Printer Specific Options</source>
        <translation>Särskilda alternativ för latexskrivaren</translation>
    </message>
    <message>
        <source>Show only loaded substrate</source>
        <translation>Visa endast inlagt substrat</translation>
    </message>
    <message>
        <source>Get printer information</source>
        <translation>Hämta skrivarinformation</translation>
    </message>
    <message>
        <source>Type of substrate:</source>
        <translation>Substrattyp:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Printer profile: %1</source>
        <translation>Skrivarprofil: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Bevakning</translation>
    </message>
    <message>
        <source>Listen to folder</source>
        <translation>Bevaka mapp</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Thresholds to print:</source>
        <translation>Tröskelvärden för utskrift:</translation>
    </message>
    <message>
        <source>Page coverage</source>
        <translation>Sidtäckning</translation>
    </message>
    <message>
        <source>Percentage:</source>
        <translation>Procent:</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source>Number of images:</source>
        <translation>Antal bilder:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Förfluten tid:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Timmar:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuter:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Choose a folder to listen to...</source>
        <translation>Välj en mapp att bevaka...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please select folder to listen to</source>
        <translation>Välj mappen som ska bevakas</translation>
    </message>
</context>
<context>
    <name>ov::app::CLocalProfilesWidget</name>
    <message>
        <source>Show only:</source>
        <translation>Visa endast:</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Matt</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hybrid</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Lägg till i favoriter</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaDlg</name>
    <message>
        <source>Printer Specific Options</source>
        <translation>Skrivarspecifika alternativ</translation>
    </message>
    <message>
        <source>Type of paper:</source>
        <translation>Papperstyp:</translation>
    </message>
    <message>
        <source>Thickness of paper (0.1 mm):</source>
        <translation>Papperstjocklek (0,1 mm):</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaParserProgressDlg</name>
    <message>
        <source>Downloading data from printer..</source>
        <translation>Hämtar data från skrivaren..</translation>
    </message>
</context>
<context>
    <name>ov::app::CMultiPagePDFPreview</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Pages&apos; preview:</source>
        <translation>Förhandsvisning av sidor:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Sida %1</translation>
    </message>
    <message>
        <source>Pages %1 to %2</source>
        <translation>Sidor %1 till %2</translation>
    </message>
</context>
<context>
    <name>ov::app::CMyFoldersBrowser</name>
    <message>
        <source>Up to the parent folder</source>
        <translation>Upp till överordnad mapp</translation>
    </message>
    <message>
        <source>Toggle between list and icon view mode</source>
        <translation>Växla mellan list- och ikonvy</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Sort by..</source>
        <translation>Sortera efter..</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Sortera efter namn</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Sortera efter storlek</translation>
    </message>
    <message>
        <source>Sort by type</source>
        <translation>Sortera efter typ</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Sortera efter datum</translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Sök..</translation>
    </message>
    <message>
        <source>Size of the icons..</source>
        <translation>Ikonstorlek..</translation>
    </message>
</context>
<context>
    <name>ov::app::CPDFMultiPagesPrompt</name>
    <message>
        <source>Do you want to open all pages?</source>
        <translation>Vill du öppna alla sidor?</translation>
    </message>
    <message>
        <source>Skip this file</source>
        <translation>Hoppa över den här filen</translation>
    </message>
    <message>
        <source>(Do this for all multi-page PDFs)</source>
        <translation>(Gör så för alla flersidiga PDF-filer)</translation>
    </message>
    <message>
        <source>Multipage PDF: </source>
        <translation>Flersidig PDF: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ov::app::CPagesPreferences</name>
    <message>
        <source>Use grid</source>
        <translation>Använd rutnät</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Snap to:</source>
        <translation>Fäst mot:</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Uppe till vänster</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Uppe till höger</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Nere till vänster</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Nere till höger</translation>
    </message>
    <message>
        <source>Use Smart Alignment Settings</source>
        <translation>Använd smart justering</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Horisontell mitt</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Vertikal mitt</translation>
    </message>
    <message>
        <source>Snap to pages:</source>
        <translation>Fäst mot sidor:</translation>
    </message>
    <message>
        <source>Snap to images:</source>
        <translation>Fäst mot bilder:</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Uppslag</translation>
    </message>
    <message>
        <source>Binding Gap:</source>
        <translation>Bindningsmarginal:</translation>
    </message>
    <message>
        <source>Use overlap:</source>
        <translation>Använd överlappning:</translation>
    </message>
</context>
<context>
    <name>ov::app::CPayloadDownloadDlg</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Logged onto the server.</source>
        <translation>Inloggad på servern.</translation>
    </message>
    <message>
        <source>Directory changed.</source>
        <translation>Katalogen har bytts.</translation>
    </message>
    <message>
        <source>Acquiring list of available contents.</source>
        <translation>Hämtar listan över tillgängligt innehåll.</translation>
    </message>
    <message>
        <source>Got list of indices. Downloading..</source>
        <translation>Indexlistan har tagits emot. Hämtar..</translation>
    </message>
    <message>
        <source>Downloading %1.</source>
        <translation>Hämtar %1.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Filen %1 kan inte sparas: %2.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 har hämtats.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Hämtningen av %1 avbröts.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>These archives could not be unpacked:
%1</source>
        <translation>De här arkiven kunde inte packas upp:
%1</translation>
    </message>
</context>
<context>
    <name>ov::app::CPayloadWizard</name>
    <message>
        <source>Additional content wizard</source>
        <translation>Guide för ytterligare innehåll</translation>
    </message>
</context>
<context>
    <name>ov::app::CPreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sidor</translation>
    </message>
    <message>
        <source>Default Profiles</source>
        <translation>Standardprofiler</translation>
    </message>
    <message>
        <source>PDF Color Spaces</source>
        <translation>PDF-färgrymder</translation>
    </message>
    <message>
        <source>Default Intents</source>
        <translation>Standardåtergivningsmetoder</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>Standardparametrar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Use Wide Gamut Tint</source>
        <translation>Använd toning för brett färgomfång</translation>
    </message>
    <message>
        <source>Use Narrow Gamut Tint</source>
        <translation>Använd toning för smalt färgomfång</translation>
    </message>
    <message>
        <source>Choose Wide Gamut Settings</source>
        <translation>Välj inställningar för brett färgomfång</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut settings</source>
        <translation>Den valda filen innehåller inga inställningar för brett färgomfång</translation>
    </message>
    <message>
        <source>Choose Narrow Gamut settings</source>
        <translation>Välj inställningar för smalt färgomfång</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut settings</source>
        <translation>Den valda filen innehåller inga inställningar för smalt färgomfång</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintIntentDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <source>Printing to %1</source>
        <translation>Skriver ut på %1</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintSetupChooser</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Alternativ...</translation>
    </message>
    <message>
        <source>Print to file:</source>
        <translation>Skriv ut till fil:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Sidor att skriva ut:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sökväg:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopior:</translation>
    </message>
    <message>
        <source>Inkset:</source>
        <translation>Bläckuppsättning:</translation>
    </message>
    <message>
        <source>Ink limit:</source>
        <translation>Bläckgräns:</translation>
    </message>
    <message>
        <source>Dither DPI:</source>
        <translation>Rastrerings-DPI:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Choose a directory</source>
        <translation>Välj en katalog</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Välj en mapp</translation>
    </message>
    <message>
        <source>Make sure to choose a folder to save output files.</source>
        <translation>Välj en mapp där utdatafilerna ska sparas.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Anges i drivrutinen</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrinterSelector</name>
    <message>
        <source>Printer Selector</source>
        <translation>Skrivarväljare</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Utfallande</translation>
    </message>
    <message>
        <source>Orvalestra manages colors</source>
        <translation>Orvalestra hanterar färgerna</translation>
    </message>
    <message>
        <source>Printer manages colors</source>
        <translation>Skrivaren hanterar färgerna</translation>
    </message>
    <message>
        <source>Sheet </source>
        <translation>Ark </translation>
    </message>
    <message>
        <source> Tray:</source>
        <translation> Fack:</translation>
    </message>
    <message>
        <source>Center Margins</source>
        <translation>Centrera marginaler</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rulle</translation>
    </message>
    <message>
        <source>Autocut</source>
        <translation>Automatisk skärning</translation>
    </message>
    <message>
        <source>Inked area</source>
        <translation>Tryckt yta</translation>
    </message>
    <message>
        <source>Using profile:</source>
        <translation>Profil som används:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Info..</source>
        <translation>Info..</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Användardefinierat</translation>
    </message>
    <message>
        <source>When printing on roll media, page sizes less than 13.5 inches&lt;br&gt;in length may result in some paper waste unless the Inked Area&lt;br&gt;option is enabled within the Printer section of the dashboard.</source>
        <translation>Vid utskrift på rullmedia kan sidformat kortare än 13,5 tum&lt;br&gt;ge pappersspill om inte alternativet Tryckt yta&lt;br&gt;är aktiverat i avsnittet Skrivare på instrumentpanelen.</translation>
    </message>
    <message>
        <source>Make sure to turn color management
On in printer driver&apos;s settings</source>
        <translation>Aktivera färghanteringen
i skrivardrivrutinens inställningar</translation>
    </message>
    <message>
        <source>Make sure to turn color management
Off in printer driver&apos;s settings</source>
        <translation>Inaktivera färghanteringen
i skrivardrivrutinens inställningar</translation>
    </message>
    <message>
        <source>Page size: %1</source>
        <translation>Sidformat: %1</translation>
    </message>
    <message>
        <source>Profile matches selected media type</source>
        <translation>Profilen passar den valda medietypen</translation>
    </message>
    <message>
        <source>Please select %1 media type</source>
        <translation>Välj %1 medietyp</translation>
    </message>
    <message>
        <source>proper</source>
        <translation>lämplig</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as</source>
        <translation>”%1” som</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfileInfo</name>
    <message>
        <source>No Embedded Profile</source>
        <translation>Ingen inbäddad profil</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfilesChooser</name>
    <message>
        <source>Choose by profile</source>
        <translation>Välj efter profil</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
</context>
<context>
    <name>ov::app::CRebuildDlg</name>
    <message>
        <source>Choose job to rebuild:</source>
        <translation>Välj jobb att återskapa:</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Time posted</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Överfört</translation>
    </message>
    <message>
        <source>%1 @ localhost</source>
        <translation>%1 @ localhost</translation>
    </message>
    <message>
        <source>%1 @ %2</source>
        <translation>%1 @ %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>ov::app::CRollOfSettings</name>
    <message>
        <source>Open queuedeck</source>
        <translation>Öppna queuedeck</translation>
    </message>
    <message>
        <source>Name of the current layout</source>
        <translation>Namn på aktuell layout</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print current layout</source>
        <translation>Skriv ut aktuell layout</translation>
    </message>
    <message>
        <source>Job Name:</source>
        <translation>Jobbnamn:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>To change printer or media parameters (paper size, borders, margins etc) please switch to non-template mode.</source>
        <translation>Lämna mallläget för att byta skrivare eller medieparametrar (pappersformat, kanter, marginaler osv.).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>De valda inställningarna hör inte till någon av de installerade skrivarna.</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perceptuell</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Relativ kolorimetrisk</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Absolute colorimetric</source>
        <translation>Absolut kolorimetrisk</translation>
    </message>
</context>
<context>
    <name>ov::app::CRulerFiller</name>
    <message>
        <source>Click and drag to set layout of pages.</source>
        <translation>Klicka och dra för att ställa in sidornas layout.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSearchCriteriaPopup</name>
    <message>
        <source>Search Criteria</source>
        <translation>Sökvillkor</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Mönster:</translation>
    </message>
    <message>
        <source>&lt;Pattern&gt;</source>
        <translation>&lt;Mönster&gt;</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowPointChooser</name>
    <message>
        <source>No image selected</source>
        <translation>Ingen bild vald</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowSlider</name>
    <message>
        <source>Use this slider to adjust the black
point of the source profiles.</source>
        <translation>Använd reglaget för att justera svartpunkten
för källprofilerna.</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Skuggpunkt</translation>
    </message>
</context>
<context>
    <name>ov::app::CSizeSliderPopup</name>
    <message>
        <source>Size of icons</source>
        <translation>Ikonstorlek</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Size of the icon</source>
        <translation>Ikonens storlek</translation>
    </message>
    <message>
        <source>Size of the font</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>Icons:</source>
        <translation>Ikoner:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Teckensnitt:</translation>
    </message>
</context>
<context>
    <name>ov::app::CTransparentPages</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Grows horizontally</source>
        <translation>Växer horisontellt</translation>
    </message>
    <message>
        <source>Grows vertically</source>
        <translation>Växer vertikalt</translation>
    </message>
</context>
<context>
    <name>ov::app::CUpgraderDlg</name>
    <message>
        <source>Orvalestra Upgrader</source>
        <translation>Orvalestra-uppdatering</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Söker efter uppdateringar...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Checking </source>
        <translation>Kontrollerar </translation>
    </message>
    <message>
        <source> for updates..</source>
        <translation> efter uppdateringar..</translation>
    </message>
    <message>
        <source>Sorry, there was an error contacting </source>
        <translation>Ett fel uppstod vid kontakt med </translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Error in parseXML: </source>
        <translation>Fel i parseXML: </translation>
    </message>
    <message>
        <source>Could not fetch info on updates, try again later.</source>
        <translation>Information om uppdateringar kunde inte hämtas, försök igen senare.</translation>
    </message>
    <message>
        <source>You are already running the latest version!</source>
        <translation>Du har redan den senaste versionen!</translation>
    </message>
    <message>
        <source>Newer version found: </source>
        <translation>Nyare version hittad: </translation>
    </message>
    <message>
        <source>Requesting release notes: </source>
        <translation>Begär versionsinformation: </translation>
    </message>
    <message>
        <source>The release notes are not on a web server: the update is not offered.</source>
        <translation>Versionsinformationen finns inte på en webbserver: uppdateringen erbjuds inte.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Installera uppdatering</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Hämtar version </translation>
    </message>
    <message>
        <source> update</source>
        <translation> för uppdatering</translation>
    </message>
    <message>
        <source>Orvalestra will close and launch the upgrade installer automatically.</source>
        <translation>Orvalestra stängs och startar uppdateringens installationsprogram automatiskt.</translation>
    </message>
    <message>
        <source>The installer is not on a web server: it is not fetched.</source>
        <translation>Installationsprogrammet finns inte på en webbserver: det hämtas inte.</translation>
    </message>
    <message>
        <source>Saving temporary file to: </source>
        <translation>Sparar tillfällig fil i: </translation>
    </message>
    <message>
        <source>Sorry, there was an error downloading from </source>
        <translation>Ett fel uppstod vid hämtning från </translation>
    </message>
    <message>
        <source>The installer&apos;s signature could not be verified: it was deleted and not started.</source>
        <translation>Installationsprogrammets signatur kunde inte verifieras: det har tagits bort och startades inte.</translation>
    </message>
    <message>
        <source>There was an error (%1) launching downloaded file.</source>
        <translation>Ett fel (%1) uppstod när den hämtade filen skulle startas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Hämtningen avbröts.</translation>
    </message>
</context>
<context>
    <name>ov::app::CWarningDoNotShowAgainDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Page</name>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Lägg till text</translation>
    </message>
    <message>
        <source>Add Boundary</source>
        <translation>Lägg till avgränsning</translation>
    </message>
    <message>
        <source>Page %1 (%2, %3)</source>
        <translation>Sida %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Paste template</source>
        <translation>Klistra in mall</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Region</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Avgränsning</translation>
    </message>
    <message>
        <source>Template Background</source>
        <translation>Mallbakgrund</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply border, remove background first, then apply border and background.</source>
        <translation>Den aktuella bilden har en bakgrund och kan inte storleksändras. Ta först bort bakgrunden och lägg sedan på bården och bakgrunden.</translation>
    </message>
    <message>
        <source>Border could not be assigned to image with multiple step and repeats.
Assign border to single image.</source>
        <translation>En bård kan inte tilldelas en bild med flera upprepningar.
Tilldela bården till en enskild bild.</translation>
    </message>
    <message>
        <source>Border and image have different aspect ratios. Choose another border to assign.</source>
        <translation>Bården och bilden har olika proportioner. Välj en annan bård.</translation>
    </message>
    <message>
        <source>Contour could not be assigned to image with multiple step and repeats.
Assign contour to single image.</source>
        <translation>En kontur kan inte tilldelas en bild med flera upprepningar.
Tilldela konturen till en enskild bild.</translation>
    </message>
    <message>
        <source>SVG contour could not be assigned to image with multiple step and repeats.
Assign SVG contour to single image.</source>
        <translation>En SVG-kontur kan inte tilldelas en bild med flera upprepningar.
Tilldela SVG-konturen till en enskild bild.</translation>
    </message>
    <message>
        <source>, PDF-page </source>
        <translation>, PDF-sida </translation>
    </message>
    <message>
        <source>, Separation </source>
        <translation>, separation </translation>
    </message>
    <message>
        <source>, background %1 x %2 @ %3, %4</source>
        <translation>, bakgrund %1 x %2 @ %3, %4</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply crop, remove background first, then crop image and apply background.</source>
        <translation>Den aktuella bilden har en bakgrund och kan inte storleksändras. Ta först bort bakgrunden, beskär sedan bilden och lägg på bakgrunden.</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10RegionsScene</name>
    <message>
        <source>Embedded profile prompt</source>
        <translation>Inbäddad profil</translation>
    </message>
    <message>
        <source>Image contains embedded profile
%1.
Do you want to use it?</source>
        <translation>Bilden innehåller den inbäddade profilen
%1.
Vill du använda den?</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fyll</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Fit To Margins</source>
        <translation>Anpassa till marginaler</translation>
    </message>
    <message>
        <source>Rotating of the separation may cause misalignment in dots. Are you sure?</source>
        <translation>Att rotera separationen kan förskjuta rasterpunkterna. Är du säker?</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>The job could not be queued.</source>
        <translation>Jobbet kunde inte köas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>Delete Images</source>
        <translation>Ta bort bilder</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Window</name>
    <message>
        <source>Reading configuration..</source>
        <translation>Läser konfigurationen..</translation>
    </message>
    <message>
        <source>Orvalestra V.O.K./Tarsh</source>
        <translation>Orvalestra V.O.K./Tarsh</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sidor</translation>
    </message>
    <message>
        <source>Undo/Redo</source>
        <translation>Ångra/Gör om</translation>
    </message>
    <message>
        <source>Borders Browser</source>
        <translation>Bårdbläddrare</translation>
    </message>
    <message>
        <source>Contours Browser</source>
        <translation>Konturbläddrare</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Instrumentpanel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Återskapa</translation>
    </message>
    <message>
        <source>Save Layout Scheme...</source>
        <translation>Spara layoutschema...</translation>
    </message>
    <message>
        <source>Launch queuedeck</source>
        <translation>Starta queuedeck</translation>
    </message>
    <message>
        <source>Listen...</source>
        <translation>Bevaka...</translation>
    </message>
    <message>
        <source>Save Snapshot...</source>
        <translation>Spara ögonblicksbild...</translation>
    </message>
    <message>
        <source>Load Snapshot...</source>
        <translation>Läs in ögonblicksbild...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Sök efter uppdateringar...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Uppslag</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Färgstick</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Narrow/Wide gamut</source>
        <translation>Smalt/brett färgomfång</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Avgränsning</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Enfärgad</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Gallerikant</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Lägg till sida</translation>
    </message>
    <message>
        <source>Save Color Correction Data...</source>
        <translation>Spara färgkorrigeringsdata...</translation>
    </message>
    <message>
        <source>Load Color Correction Data...</source>
        <translation>Läs in färgkorrigeringsdata...</translation>
    </message>
    <message>
        <source>Reset Window Positions</source>
        <translation>Återställ fönsterpositioner</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Felsökning</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbok</translation>
    </message>
    <message>
        <source>Download Additional Content...</source>
        <translation>Hämta ytterligare innehåll...</translation>
    </message>
    <message>
        <source>Add Browser</source>
        <translation>Lägg till bläddrare</translation>
    </message>
    <message>
        <source>Remote support client...</source>
        <translation>Klient för fjärrsupport...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Korrigeringar</translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation>&amp;Mallar...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Sidlayout</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Size and Position Controls</source>
        <translation>Reglage för storlek och position</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Synlig</translation>
    </message>
    <message>
        <source>Dockable</source>
        <translation>Dockningsbar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Load Default Color Correction Data...</source>
        <translation>Läs in standarddata för färgkorrigering...</translation>
    </message>
    <message>
        <source>Couldn&apos;t listen to %1: %2</source>
        <translation>%1 kunde inte bevakas: %2</translation>
    </message>
    <message>
        <source>Could not create ./ClrCorrect folder.</source>
        <translation>Mappen ./ClrCorrect kunde inte skapas.</translation>
    </message>
    <message>
        <source>Save Color Correction Data</source>
        <translation>Spara färgkorrigeringsdata</translation>
    </message>
    <message>
        <source>Load Color Correction Data</source>
        <translation>Läs in färgkorrigeringsdata</translation>
    </message>
    <message>
        <source>%1 client...</source>
        <translation>%1-klient...</translation>
    </message>
    <message>
        <source>About Orvalestra</source>
        <translation>Om Orvalestra</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;%1&lt;/b&gt; build %2 (%3)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;, build %2 (%3)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configuration error. No installed printers found.</source>
        <translation>Konfigurationsfel. Inga installerade skrivare hittades.</translation>
    </message>
    <message>
        <source>Polling the driver...</source>
        <translation>Frågar drivrutinen...</translation>
    </message>
    <message>
        <source>Gathering local profiles...</source>
        <translation>Samlar lokala profiler...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;Check for illegal characters in the file&apos;s name or path.&lt;/p&gt;&lt;p&gt;Check that zip compression was not enabled when the file was saved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fel: filen %1 kunde inte öppnas.&lt;/p&gt;&lt;p&gt;Kontrollera att filnamnet eller sökvägen inte innehåller otillåtna tecken.&lt;/p&gt;&lt;p&gt;Kontrollera att zip-komprimering inte var aktiverad när filen sparades.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ov::app::DisplayTexts</name>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>1 KiB</source>
        <translation>1 KiB</translation>
    </message>
    <message>
        <source>%1 KiBs</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>1 MiB</source>
        <translation>1 MiB</translation>
    </message>
    <message>
        <source>%1 MiBs</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>1 GiB</source>
        <translation>1 GiB</translation>
    </message>
    <message>
        <source>%1 GiBs</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
</context>
<context>
    <name>ov::app::PrinterState</name>
    <message>
        <source>Error: couldn&apos;t contact %1, %2</source>
        <translation>Fel: %1 kunde inte nås, %2</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Fel: skrivardrivrutinen kan inte frågas.</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver. %1</source>
        <translation>Fel: skrivardrivrutinen kan inte frågas. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
</TS>
