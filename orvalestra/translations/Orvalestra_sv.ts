<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CCorrectionsHR</name>
    <message>
        <source>Corrections</source>
        <translation>Korrigeringar</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Hög upplösning</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Konturering</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Separationer</translation>
    </message>
    <message>
        <source>%1 has no pixels to correct.</source>
        <translation>%1 har inga pixlar att korrigera.</translation>
    </message>
    <message>
        <source>There is no room for the full-resolution pixels of %1, neither in memory nor in the work folder.</source>
        <translation>Det finns inte plats för pixlarna i full upplösning för %1, varken i minnet eller i arbetsmappen.</translation>
    </message>
    <message>
        <source>The full-resolution pixels of %1 could not be read.</source>
        <translation>Pixlarna i full upplösning för %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>%1 -- Zoom %2%</source>
        <translation>%1 -- Zoom %2%</translation>
    </message>
</context>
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
    <name>CLayoutsChooser</name>
    <message>
        <source>As is</source>
        <translation>Som de är</translation>
    </message>
    <message>
        <source>Images opened as is</source>
        <translation>Bilderna öppnas som de är</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Rotera för att passa</translation>
    </message>
    <message>
        <source>Orvalestra will try to place images trying to rotate them if necessary</source>
        <translation>Orvalestra försöker placera bilderna och roterar dem vid behov</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Anpassa till storlek</translation>
    </message>
    <message>
        <source>Images opened in proof sheet grid</source>
        <translation>Bilderna öppnas i ett kontaktkartsrutnät</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mall</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen template</source>
        <translation>Bilderna öppnas enligt den valda mallen</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Länkad mall</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen link of templates</source>
        <translation>Bilderna öppnas enligt den valda mallänken</translation>
    </message>
    <message>
        <source>Orvalestra will place images trying to rotate them if necessary</source>
        <translation>Orvalestra placerar bilderna och roterar dem vid behov</translation>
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
    <message>
        <source>Click on the circle for all colors</source>
        <translation>Klicka på cirkeln för alla färger</translation>
    </message>
    <message>
        <source>Click on the circle for pastel colors</source>
        <translation>Klicka på cirkeln för pastellfärger</translation>
    </message>
    <message>
        <source>To fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>at 25%</source>
        <translation>vid 25%</translation>
    </message>
    <message>
        <source>at 50%</source>
        <translation>vid 50%</translation>
    </message>
    <message>
        <source>at 100%</source>
        <translation>vid 100%</translation>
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
    <name>ov::app::CAddBackgroundDlg</name>
    <message>
        <source>Add Background</source>
        <translation>Lägg till bakgrund</translation>
    </message>
    <message>
        <source>Background type:</source>
        <translation>Bakgrundstyp:</translation>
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
        <source>Distance From Image Edge:</source>
        <translation>Avstånd från bildkanten:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Höger:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Nederkant:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Symmetriskt</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Vänster:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Överkant:</translation>
    </message>
    <message>
        <source>Frame and Solid Fill Parameters:</source>
        <translation>Parametrar för ram och heltäckande fyllning:</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Färg...</translation>
    </message>
    <message>
        <source>Frame Thickness:</source>
        <translation>Ramtjocklek:</translation>
    </message>
    <message>
        <source>Matte Color:</source>
        <translation>Passepartoutfärg:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Genomskinlig</translation>
    </message>
    <message>
        <source>Image Parameters:</source>
        <translation>Bildparametrar:</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>Choose image to use as a background.</source>
        <translation>Välj bilden som ska användas som bakgrund.</translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation>Beskärning:</translation>
    </message>
    <message>
        <source>Crop mode for background image.</source>
        <translation>Beskärningsläge för bakgrundsbilden.</translation>
    </message>
    <message>
        <source>Defines how the background image will be cropped or scaled to fit into the provided area.</source>
        <translation>Anger hur bakgrundsbilden beskärs eller skalas för att passa i det angivna området.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Beskär och zooma</translation>
    </message>
    <message>
        <source>Accomodate without crop</source>
        <translation>Anpassa utan beskärning</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Genomskinlighet:</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Ogenomskinlig</translation>
    </message>
    <message>
        <source>Open Background File</source>
        <translation>Öppna bakgrundsfil</translation>
    </message>
    <message>
        <source>All supported images (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</source>
        <translation>Alla bilder som stöds (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Please choose file to use as a background image</source>
        <translation>Välj en fil att använda som bakgrundsbild</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddBoundaryAreaDlg</name>
    <message>
        <source>Add Boundary</source>
        <translation>Lägg till avgränsning</translation>
    </message>
    <message>
        <source>Boundary fill:</source>
        <translation>Avgränsningens fyllning:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Genomskinlig</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Enfärgad</translation>
    </message>
    <message>
        <source>Boundary dimensions</source>
        <translation>Avgränsningens mått</translation>
    </message>
    <message>
        <source>Define by size:</source>
        <translation>Ange efter storlek:</translation>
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
        <source>Define from image edge:</source>
        <translation>Ange från bildkanten:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Höger:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Nederkant:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Symmetriskt</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Vänster:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Överkant:</translation>
    </message>
    <message>
        <source>Boundary color:</source>
        <translation>Avgränsningens färg:</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Färg...</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Please provide dimensions of the boundary area.</source>
        <translation>Ange måtten för avgränsningsområdet.</translation>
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
    <name>ov::app::CAlignToolButton</name>
    <message>
        <source>Click and drag to align selected images.</source>
        <translation>Klicka och dra för att justera de markerade bilderna.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Select more than one region, then choose an alignment option to align them to the first one selected.</source>
        <translation>Markera mer än ett område och välj sedan ett justeringsalternativ för att justera dem efter det först markerade.</translation>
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
    <name>ov::app::CCastControls</name>
    <message>
        <source>Color Selection</source>
        <translation>Färgval</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Färgkorrigering</translation>
    </message>
    <message>
        <source>Color Saturation</source>
        <translation>Färgmättnad</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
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
    <name>ov::app::CChooseProfileByName</name>
    <message>
        <source>Ink:</source>
        <translation>Bläck:</translation>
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
        <source>Color:</source>
        <translation>Färg:</translation>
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
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Märke:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papper:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Display Lighting:</source>
        <translation>Visningsbelysning:</translation>
    </message>
    <message>
        <source>Idle..</source>
        <translation>Vilar..</translation>
    </message>
    <message>
        <source>Download and Apply</source>
        <translation>Hämta och tillämpa</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Lägg till i favoriter</translation>
    </message>
    <message>
        <source>Profile Sorbin is offline and will not be able to download profiles or update the index file.</source>
        <translation>Profile Sorbin är offline och kan inte hämta profiler eller uppdatera indexfilen.</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>Ingen innehållsserver är inställd för den här installationen.</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>Hämtat %1 av %2</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Ansluter..</translation>
    </message>
    <message>
        <source>Could not login: %1</source>
        <translation>Kunde inte logga in: %1</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Inloggad på %1.</translation>
    </message>
    <message>
        <source>Acquiring list of contents at %1.</source>
        <translation>Hämtar innehållslistan på %1.</translation>
    </message>
    <message>
        <source>Could not get list of indices: %1</source>
        <translation>Kunde inte hämta listan över index: %1</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Listan över index hämtad..</translation>
    </message>
    <message>
        <source>No index found online for current printer.</source>
        <translation>Inget index hittades online för den aktuella skrivaren.</translation>
    </message>
    <message>
        <source>Index file for %1 is up to date.</source>
        <translation>Indexfilen för %1 är aktuell.</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Hämtar %1...</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Hämtningen av %1 avbröts.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 har hämtats.</translation>
    </message>
    <message>
        <source>Can not connect to the internet. Profile Sorbin will not be able to download profiles or update the index file.</source>
        <translation>Det går inte att ansluta till internet. Profile Sorbin kan inte hämta profiler eller uppdatera indexfilen.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Filen %1 kan inte sparas: %2.</translation>
    </message>
    <message>
        <source>Indices were parsed for %1 profiles..</source>
        <translation>Index lästa för %1 profiler..</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Dagsljus</translation>
    </message>
    <message>
        <source>Mixed (warm)</source>
        <translation>Blandat (varmt)</translation>
    </message>
    <message>
        <source>Mixed (cool)</source>
        <translation>Blandat (kallt)</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Glödlampa</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Lysrör</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>Ingen profilfil att hämta.</translation>
    </message>
    <message>
        <source>Profile Sorbin</source>
        <translation>Profile Sorbin</translation>
    </message>
    <message>
        <source>Profile Sorbin is turned off. Turn it on in Preferences and try again. You must be connected to the internet for this feature to work.</source>
        <translation>Profile Sorbin är avstängt. Slå på det i Inställningar och försök igen. Funktionen kräver en internetanslutning.</translation>
    </message>
    <message>
        <source>The chosen profile does not exist locally and will be downloaded.</source>
        <translation>Den valda profilen finns inte lokalt och kommer att hämtas.</translation>
    </message>
</context>
<context>
    <name>ov::app::CCommonControls</name>
    <message>
        <source>Set Zoom</source>
        <translation>Ange zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Tone/Gradation</source>
        <translation>Ton/gradering</translation>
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
        <source>Sharpening</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Verktyg:</translation>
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
    <message>
        <source>Couldn&apos;t open %1: %2.</source>
        <translation>Kunde inte öppna %1: %2.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>filen är skadad</translation>
    </message>
</context>
<context>
    <name>ov::app::CContouringControls</name>
    <message>
        <source>Contour:</source>
        <translation>Kontur:</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Omslutning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Min. Diameter</source>
        <translation>Min. diameter</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Förskjutning</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Skåra</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avancerat:</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Tröskelvärde</translation>
    </message>
    <message>
        <source>Exclude Interiors</source>
        <translation>Uteslut inre områden</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Detaljer:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <source>Contour Correction Tools:</source>
        <translation>Verktyg för konturkorrigering:</translation>
    </message>
    <message>
        <source>Drawing Tool</source>
        <translation>Ritverktyg</translation>
    </message>
    <message>
        <source>Marquee Fill Tool</source>
        <translation>Verktyg för fyllning med markeringsram</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tillämpa</translation>
    </message>
    <message>
        <source>Contour Selection Tools:</source>
        <translation>Verktyg för konturval:</translation>
    </message>
    <message>
        <source>Contour Selection Tool</source>
        <translation>Verktyg för konturval</translation>
    </message>
    <message>
        <source>Reject Contour</source>
        <translation>Förkasta kontur</translation>
    </message>
    <message>
        <source>Revert Contour</source>
        <translation>Återställ kontur</translation>
    </message>
    <message>
        <source>Contour Cut Control:</source>
        <translation>Styrning av konturskärning:</translation>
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
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Bryggornas storlek i tiondels millimeter. Standard är 3 tiondels mm. Noll motsvarar ”Anstansning”.</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Bryggavstånd:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kraft:</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Bryggstorlek:</translation>
    </message>
    <message>
        <source>The contours cannot be traced: %1</source>
        <translation>Konturerna kan inte spåras: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CContouringHRRegion</name>
    <message>
        <source>Reject Selected Contours</source>
        <translation>Förkasta markerade konturer</translation>
    </message>
    <message>
        <source>Revert Rejected Contours</source>
        <translation>Återställ förkastade konturer</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsControls</name>
    <message>
        <source>Toolset</source>
        <translation>Verktygsuppsättning</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsHR</name>
    <message>
        <source>Image After</source>
        <translation>Bild efter</translation>
    </message>
    <message>
        <source>Narrow Gamut</source>
        <translation>Smalt färgomfång</translation>
    </message>
    <message>
        <source>Wide Gamut</source>
        <translation>Brett färgomfång</translation>
    </message>
    <message>
        <source>Include Printer Profile</source>
        <translation>Inkludera skrivarprofil</translation>
    </message>
    <message>
        <source>Gathering high
resolution data..</source>
        <translation>Samlar in data i
hög upplösning..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The picture&apos;s colours cannot be shown: %1</source>
        <translation>Bildens färger kan inte visas: %1</translation>
    </message>
    <message>
        <source>Image Before</source>
        <translation>Bild före</translation>
    </message>
    <message>
        <source>Source Image</source>
        <translation>Källbild</translation>
    </message>
</context>
<context>
    <name>ov::app::CCropMarksChooser</name>
    <message>
        <source>Print crop marks</source>
        <translation>Skriv ut skärmärken</translation>
    </message>
    <message>
        <source>Size and shape:</source>
        <translation>Storlek och form:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Tjocklek:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Cut:</source>
        <translation>Skärning:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Avstånd:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Symmetriskt</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Överkant:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Nederkant:</translation>
    </message>
    <message>
        <source>Side:</source>
        <translation>Sida:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Förhandsvisning:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Utanför</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innanför</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Korsande</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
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
    <name>ov::app::CFrameWidget</name>
    <message>
        <source>No border</source>
        <translation>Ingen bård</translation>
    </message>
    <message>
        <source>No borders were found with such aspect ratio.</source>
        <translation>Inga bårder med det bildförhållandet hittades.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Lägg till ram</translation>
    </message>
    <message>
        <source>Remove Frame</source>
        <translation>Ta bort ram</translation>
    </message>
    <message>
        <source>Add background...</source>
        <translation>Lägg till bakgrund...</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bård</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Lägg till grupp</translation>
    </message>
    <message>
        <source>Group Color</source>
        <translation>Gruppfärg</translation>
    </message>
    <message>
        <source>Add/Remove frame:</source>
        <translation>Lägg till/ta bort ram:</translation>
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
        <source>Gutter X:</source>
        <translation>Mellanrum X:</translation>
    </message>
    <message>
        <source>Gutter Y:</source>
        <translation>Mellanrum Y:</translation>
    </message>
    <message>
        <source>Edit frame:</source>
        <translation>Redigera ram:</translation>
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
        <source>Contents mode:</source>
        <translation>Innehållsläge:</translation>
    </message>
    <message>
        <source>Contents rotate:</source>
        <translation>Rotering:</translation>
    </message>
    <message>
        <source>Crop and Zoom</source>
        <translation>Beskär och zooma</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Anpassa till storlek</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>No rotate</source>
        <translation>Rotera inte</translation>
    </message>
    <message>
        <source>Rotate 90° CW</source>
        <translation>Rotera 90° medurs</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Rotera 180°</translation>
    </message>
    <message>
        <source>Rotate 90° CCW</source>
        <translation>Rotera 90° moturs</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Grupper:</translation>
    </message>
    <message>
        <source>Same image for all frames</source>
        <translation>Samma bild för alla ramar</translation>
    </message>
    <message>
        <source>Unique images for all frames</source>
        <translation>Unik bild för varje ram</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupp %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>No borders were found with the same aspect ratio as current frame</source>
        <translation>Inga bårder med samma bildförhållande som den aktuella ramen hittades</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Ta bort bakgrund</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Lägg till bakgrund...</translation>
    </message>
</context>
<context>
    <name>ov::app::CFtpProfileLoader</name>
    <message>
        <source>Downloading profile</source>
        <translation>Hämtar profil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>Ingen innehållsserver är inställd för den här installationen.</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>Ingen profilfil att hämta.</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Ansluter..</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Inloggad på %1.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Hämtar...</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Listan över index hämtad..</translation>
    </message>
    <message>
        <source>Download incomplete. Please try again.</source>
        <translation>Hämtningen är ofullständig. Försök igen.</translation>
    </message>
    <message>
        <source>Downloaded.</source>
        <translation>Hämtad.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server.</source>
        <translation>Det går inte att ansluta till FTP-servern.</translation>
    </message>
    <message>
        <source>Unable to save the file: %1.</source>
        <translation>Filen kunde inte sparas: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>Hämtat %1 av %2</translation>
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
    <name>ov::app::CHistogramsControls</name>
    <message>
        <source>Use log-scale</source>
        <translation>Logaritmisk skala</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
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
    <name>ov::app::CImageImportsChooser</name>
    <message>
        <source>Bounding box:</source>
        <translation>Begränsningsram:</translation>
    </message>
    <message>
        <source>Photo Sizes</source>
        <translation>Fotostorlekar</translation>
    </message>
    <message>
        <source>Max Width:</source>
        <translation>Max. bredd:</translation>
    </message>
    <message>
        <source>Enforce maximum width for images</source>
        <translation>Tvinga fram största bredd för bilder</translation>
    </message>
    <message>
        <source>Max Height:</source>
        <translation>Max. höjd:</translation>
    </message>
    <message>
        <source>Enforce maximum height for images</source>
        <translation>Tvinga fram största höjd för bilder</translation>
    </message>
    <message>
        <source>Center automatically</source>
        <translation>Centrera automatiskt</translation>
    </message>
    <message>
        <source>Place single image in the center of each page.</source>
        <translation>Placera en enskild bild mitt på varje sida.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Beskär och zooma</translation>
    </message>
    <message>
        <source>Enlarge and crop images to optimize their placement on the page.</source>
        <translation>Förstora och beskär bilderna för att optimera deras placering på sidan.</translation>
    </message>
    <message>
        <source>Auto flow</source>
        <translation>Automatiskt flöde</translation>
    </message>
    <message>
        <source>Add new pages as necessary</source>
        <translation>Lägg till nya sidor vid behov</translation>
    </message>
    <message>
        <source>Place holders</source>
        <translation>Platshållare</translation>
    </message>
    <message>
        <source>Visually indicate how images will be placed on the page.</source>
        <translation>Visa hur bilderna kommer att placeras på sidan.</translation>
    </message>
    <message>
        <source>Fit oversized images</source>
        <translation>Anpassa för stora bilder</translation>
    </message>
    <message>
        <source>Shrink images larger than printable area to fit page without rotation.</source>
        <translation>Förminska bilder som är större än utskriftsområdet så att de passar på sidan utan rotation.</translation>
    </message>
    <message>
        <source>Crop to Page</source>
        <translation>Beskär till sidan</translation>
    </message>
    <message>
        <source>Crop images larger than printable area to fit page, keep scale at 100%.</source>
        <translation>Beskär bilder som är större än utskriftsområdet så att de passar på sidan, med skalan kvar på 100%.</translation>
    </message>
    <message>
        <source>Crop image at:</source>
        <translation>Beskär bilden vid:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Crop only at left side</source>
        <translation>Beskär bara till vänster</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Vänster och höger</translation>
    </message>
    <message>
        <source>Crop symmetrically at left and right</source>
        <translation>Beskär symmetriskt till vänster och höger</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Crop only at right side</source>
        <translation>Beskär bara till höger</translation>
    </message>
    <message>
        <source>Gutter:</source>
        <translation>Mellanrum:</translation>
    </message>
    <message>
        <source>L-R:</source>
        <translation>V-H:</translation>
    </message>
    <message>
        <source>T-B:</source>
        <translation>Ö-N:</translation>
    </message>
    <message>
        <source>Page Origin:</source>
        <translation>Sidans origo:</translation>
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
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Lock as %1%2 x %3%4</source>
        <translation>Lås till %1%2 x %3%4</translation>
    </message>
    <message>
        <source>Lock width at %1%2</source>
        <translation>Lås bredden till %1%2</translation>
    </message>
    <message>
        <source>Lock height at %1%2</source>
        <translation>Lås höjden till %1%2</translation>
    </message>
    <message>
        <source>, L-R %1, T-B %2</source>
        <translation>, V-H %1, Ö-N %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Could not save the layout scheme %1.</source>
        <translation>Layoutschemat %1 kunde inte sparas.</translation>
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
    <name>ov::app::CLayoutsChooser</name>
    <message>
        <source>Layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Layout type</source>
        <translation>Layouttyp</translation>
    </message>
    <message>
        <source>Layout scheme</source>
        <translation>Layoutschema</translation>
    </message>
    <message>
        <source> No name</source>
        <translation> Namnlös</translation>
    </message>
    <message>
        <source>%1 (too big)</source>
        <translation>%1 (för stor)</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Namnlös</translation>
    </message>
</context>
<context>
    <name>ov::app::CLinksWidget</name>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>&lt;Enter template name&gt;</source>
        <translation>&lt;Ange mallens namn&gt;</translation>
    </message>
    <message>
        <source>Drag standalone templates here to create
a linked template. Drag templates back
to unlink them.</source>
        <translation>Dra fristående mallar hit för att skapa
en länkad mall. Dra tillbaka mallarna
för att ta bort länken.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Saved linked templates:</source>
        <translation>Sparade länkade mallar:</translation>
    </message>
    <message>
        <source>New Linked Template</source>
        <translation>Ny länkad mall</translation>
    </message>
    <message>
        <source>No name provided</source>
        <translation>Inget namn angivet</translation>
    </message>
    <message>
        <source>Please provide the name for linked template.</source>
        <translation>Ange ett namn för den länkade mallen.</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Ogiltigt namn</translation>
    </message>
    <message>
        <source>No templates selected</source>
        <translation>Inga mallar markerade</translation>
    </message>
    <message>
        <source>Please select templates to link.</source>
        <translation>Markera mallarna som ska länkas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Can&apos;t save linked template %1</source>
        <translation>Den länkade mallen %1 kan inte sparas</translation>
    </message>
    <message>
        <source>A linked template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>En länkad malls namn får inte innehålla &quot;/&quot; eller ett nolltecken, och inte vara &quot;.&quot; eller &quot;..&quot;.</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Länkad mall</translation>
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
    <name>ov::app::CMainToolbar</name>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Rotera moturs</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Rotera medurs</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>Fit to Margins</source>
        <translation>Anpassa till marginaler</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Anpassa till sidan</translation>
    </message>
    <message>
        <source>Center on Page</source>
        <translation>Centrera på sidan</translation>
    </message>
    <message>
        <source>Restore Original Size</source>
        <translation>Återställ ursprunglig storlek</translation>
    </message>
    <message>
        <source>Delete Region</source>
        <translation>Ta bort område</translation>
    </message>
    <message>
        <source>Delete All Regions</source>
        <translation>Ta bort alla områden</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Lägg till text</translation>
    </message>
    <message>
        <source>Delete selected image?</source>
        <translation>Ta bort den markerade bilden?</translation>
    </message>
    <message>
        <source>Delete ALL images on all pages?</source>
        <translation>Ta bort ALLA bilder på alla sidor?</translation>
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
    <name>ov::app::CNarrowGamutControls</name>
    <message>
        <source>Number of split ranges:</source>
        <translation>Antal delade intervall:</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Noll</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Ett</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Två</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Läs in...</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Contrast Cut/Boost:</source>
        <translation>Sänk/höj kontrast:</translation>
    </message>
    <message>
        <source>Save Tint pickers&apos; settings</source>
        <translation>Spara toningsväljarnas inställningar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The tint pickers&apos; settings could not be saved to %1.</source>
        <translation>Toningsväljarnas inställningar kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>Load Tint pickers&apos; settings</source>
        <translation>Läs in toningsväljarnas inställningar</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut data.</source>
        <translation>Den valda filen innehåller inga data för smalt färgomfång.</translation>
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
    <name>ov::app::CProbeWidget</name>
    <message>
        <source>Probe:</source>
        <translation>Mätpunkt:</translation>
    </message>
    <message>
        <source>Raw value</source>
        <translation>Råvärde</translation>
    </message>
    <message>
        <source>Before (%)</source>
        <translation>Före (%)</translation>
    </message>
    <message>
        <source>After (%)</source>
        <translation>Efter (%)</translation>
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
    <message>
        <source>Profile Sorbin</source>
        <translation>Profile Sorbin</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfilesProperties</name>
    <message>
        <source>Embedded:</source>
        <translation>Inbäddad:</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Tilldelad:</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Återgivningsmetod:</translation>
    </message>
    <message>
        <source>Output Intent:</source>
        <translation>Output Intent:</translation>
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
        <source>Proofer:</source>
        <translation>Provtryck:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Saknas</translation>
    </message>
    <message>
        <source>Apply (%1)</source>
        <translation>Tillämpa (%1)</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Using embedded</source>
        <translation>Använder inbäddad</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ingen bild vald</translation>
    </message>
    <message>
        <source>Output Intent Applied</source>
        <translation>Output Intent tillämpad</translation>
    </message>
    <message>
        <source>Embedded profile applied</source>
        <translation>Inbäddad profil tillämpad</translation>
    </message>
    <message>
        <source>External profile applied</source>
        <translation>Extern profil tillämpad</translation>
    </message>
    <message>
        <source>No profile applied</source>
        <translation>Ingen profil tillämpad</translation>
    </message>
</context>
<context>
    <name>ov::app::CPropertiesPalette</name>
    <message>
        <source>Image X</source>
        <translation>Bild X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>W</source>
        <translation>B</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Guide Position</source>
        <translation>Stödlinjens position</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Tight Shuffle</source>
        <translation>Tät blandning</translation>
    </message>
    <message>
        <source>Cut Shuffle</source>
        <translation>Blandning för skärning</translation>
    </message>
    <message>
        <source>Easy Cut Shuffle</source>
        <translation>Blandning för enkel skärning</translation>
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
    <name>ov::app::CSaveContourDlg</name>
    <message>
        <source>Save Contour</source>
        <translation>Spara kontur</translation>
    </message>
    <message>
        <source>Save raster and contour as a PSD-file</source>
        <translation>Spara raster och kontur som PSD-fil</translation>
    </message>
    <message>
        <source>Save contour only</source>
        <translation>Spara bara konturen</translation>
    </message>
    <message>
        <source>Choose folder..</source>
        <translation>Välj mapp..</translation>
    </message>
    <message>
        <source>Choose folder to save a file</source>
        <translation>Välj mapp att spara filen i</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Please enter the name of the file to save.</source>
        <translation>Ange namnet på filen som ska sparas.</translation>
    </message>
    <message>
        <source>The contour could not be written to %1.</source>
        <translation>Konturen kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Bilden kunde inte sparas: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CScaleProperties</name>
    <message>
        <source>Size and Position</source>
        <translation>Storlek och position</translation>
    </message>
    <message>
        <source>X Pos:</source>
        <translation>X-pos:</translation>
    </message>
    <message>
        <source>Y Pos:</source>
        <translation>Y-pos:</translation>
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
        <source>H Scale:</source>
        <translation>Vågrät skala:</translation>
    </message>
    <message>
        <source>V Scale:</source>
        <translation>Lodrät skala:</translation>
    </message>
    <message>
        <source>Constrain Proportions</source>
        <translation>Behåll proportioner</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ingen bild vald</translation>
    </message>
    <message>
        <source>%1 x %2 @ %3, %4</source>
        <translation>%1 x %2 @ %3, %4</translation>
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
    <name>ov::app::CSeparationsControls</name>
    <message>
        <source>Separations:</source>
        <translation>Separationer:</translation>
    </message>
    <message>
        <source>Exclude CMYK</source>
        <translation>Uteslut CMYK</translation>
    </message>
    <message>
        <source>Render preview at printer dpi</source>
        <translation>Förhandsvisning i skrivarens upplösning</translation>
    </message>
    <message>
        <source>Convert to Grayscale</source>
        <translation>Konvertera till gråskala</translation>
    </message>
    <message>
        <source>Dot Gain:</source>
        <translation>Punktförstoring:</translation>
    </message>
    <message>
        <source>All rows as current</source>
        <translation>Alla rader som den aktuella</translation>
    </message>
    <message>
        <source>Produce white undercolor</source>
        <translation>Skapa vitt underlag</translation>
    </message>
    <message>
        <source> pts</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendera</translation>
    </message>
    <message>
        <source>White Color:</source>
        <translation>Vit färg:</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>Krympning:</translation>
    </message>
    <message>
        <source>Use recommended LPI and angle</source>
        <translation>Använd rekommenderad LPI och vinkel</translation>
    </message>
    <message>
        <source>Mesh count:</source>
        <translation>Väv:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Save Separations Settings</source>
        <translation>Spara separationsinställningar</translation>
    </message>
    <message>
        <source>The separations settings could not be written to %1.</source>
        <translation>Separationsinställningarna kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>The separations settings could not be read from %1.</source>
        <translation>Separationsinställningarna kunde inte läsas från %1.</translation>
    </message>
    <message>
        <source>%1 is not a whole separations settings document: only the screens before its fault were loaded.</source>
        <translation>%1 är inte ett helt dokument med separationsinställningar: bara rastren före dess fel lästes in.</translation>
    </message>
    <message>
        <source>Choose Separations Settings</source>
        <translation>Välj separationsinställningar</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Separationer</translation>
    </message>
    <message>
        <source>The separations could not be placed on the layout.</source>
        <translation>Separationerna kunde inte placeras i layouten.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsHRRegion</name>
    <message>
        <source>Analyzing separations..</source>
        <translation>Analyserar separationer..</translation>
    </message>
    <message>
        <source>Rendering high
resolution separations..</source>
        <translation>Renderar separationer
i hög upplösning..</translation>
    </message>
    <message>
        <source>The separations of %1 need more memory than is free: they are not shown.</source>
        <translation>Separationerna av %1 behöver mer minne än det som är ledigt: de visas inte.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsTableModel</name>
    <message>
        <source>Include</source>
        <translation>Ta med</translation>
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
    <name>ov::app::CSharpeningControls</name>
    <message>
        <source>Use Sharpening</source>
        <translation>Använd skärpa</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radie:</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Styrka:</translation>
    </message>
</context>
<context>
    <name>ov::app::CShuffleSimpleDlg</name>
    <message>
        <source>Cut</source>
        <translation>Skärning</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Tät</translation>
    </message>
    <message>
        <source>Easy Cut</source>
        <translation>Enkel skärning</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Blanda</translation>
    </message>
    <message>
        <source>Shuffle algorithm</source>
        <translation>Blandningsalgoritm</translation>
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
    <name>ov::app::CSmartCropPalette</name>
    <message>
        <source>Crop Palette</source>
        <translation>Beskärningspalett</translation>
    </message>
    <message>
        <source>Photo sizes</source>
        <translation>Fotostorlekar</translation>
    </message>
    <message>
        <source>Keep size/aspect ratio</source>
        <translation>Behåll storlek/bildförhållande</translation>
    </message>
    <message>
        <source>Keep size and aspect ratio of crop frame</source>
        <translation>Behåll beskärningsramens storlek och bildförhållande</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
</context>
<context>
    <name>ov::app::CSmartCropWnd</name>
    <message>
        <source>Smart Crop</source>
        <translation>Smart beskärning</translation>
    </message>
</context>
<context>
    <name>ov::app::CStepAndRepeatProperties</name>
    <message>
        <source>Step and Repeat</source>
        <translation>Steg och upprepa</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Steg:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Mellanrum:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Upprepa:</translation>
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
        <source>Tile</source>
        <translation>Sida vid sida</translation>
    </message>
    <message>
        <source>Half drop</source>
        <translation>Halvt förskjutet</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Förskjutet</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ingen bild vald</translation>
    </message>
    <message>
        <source>Step %1 time(s), Repeat %2 time(s)</source>
        <translation>Steg %1 gång(er), upprepa %2 gång(er)</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Plattavstånd</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Plattgeometri</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplateWidget</name>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Lägg till bakgrund...</translation>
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
        <source>Remove background</source>
        <translation>Ta bort bakgrund</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Lägg till bakgrund</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplatesWnd</name>
    <message>
        <source>Templates Editor</source>
        <translation>Mallredigerare</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Mallar</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Mall</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Länkar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Can&apos;t read template %1</source>
        <translation>Mallen %1 kan inte läsas</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Användardefinierat</translation>
    </message>
    <message>
        <source>Current template contains no frames! Add frames to template before saving it.</source>
        <translation>Den aktuella mallen innehåller inga ramar! Lägg till ramar i mallen innan du sparar den.</translation>
    </message>
    <message>
        <source>Please provide the name for the template.</source>
        <translation>Ange ett namn för mallen.</translation>
    </message>
    <message>
        <source>Can&apos;t save template %1</source>
        <translation>Mallen %1 kan inte sparas</translation>
    </message>
    <message>
        <source>There is no space within the template to add new frame! Delete existing frames or reduce size of the frame to be added.</source>
        <translation>Det finns inte plats för en ny ram i mallen! Ta bort befintliga ramar eller minska storleken på ramen som ska läggas till.</translation>
    </message>
    <message>
        <source>A template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>En malls namn får inte innehålla &quot;/&quot; eller ett nolltecken, och inte vara &quot;.&quot; eller &quot;..&quot;.</translation>
    </message>
    <message>
        <source>Can&apos;t read background picture %1</source>
        <translation>Bakgrundsbilden %1 kan inte läsas</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegion</name>
    <message>
        <source>Choose font</source>
        <translation>Välj teckensnitt</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegionAdvancedFeatures</name>
    <message>
        <source>Transparent</source>
        <translation>Genomskinlig</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Genomskinlighet:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Bakgrund:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Justering:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrera</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Skugga</translation>
    </message>
    <message>
        <source>Set distance for shifting drop shadow in percent from base font size.</source>
        <translation>Anger skuggans förskjutning i procent av grundteckenstorleken.</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Avstånd:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Vinkel:</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegionHeader</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Choose font</source>
        <translation>Välj teckensnitt</translation>
    </message>
    <message>
        <source>Font..</source>
        <translation>Teckensnitt..</translation>
    </message>
    <message>
        <source>Advanced features..</source>
        <translation>Avancerade funktioner..</translation>
    </message>
    <message>
        <source>Advanced..</source>
        <translation>Avancerat..</translation>
    </message>
</context>
<context>
    <name>ov::app::CToneGraphFrame</name>
    <message>
        <source>Out: %1</source>
        <translation>Ut: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CTonesGradation</name>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradering</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
</context>
<context>
    <name>ov::app::CTransparencyProperties</name>
    <message>
        <source>Transparency</source>
        <translation>Transparens</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Genomskinlig</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Ogenomskinlig</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ingen bild vald</translation>
    </message>
    <message>
        <source>Opaque at %1 percent</source>
        <translation>Ogenomskinlig till %1 procent</translation>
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
    <name>ov::app::CWideGamutControls</name>
    <message>
        <source>Global tint:</source>
        <translation>Global toning:</translation>
    </message>
    <message>
        <source>Highlight tint:</source>
        <translation>Toning av högdagrar:</translation>
    </message>
    <message>
        <source>Shadow tint:</source>
        <translation>Toning av skuggor:</translation>
    </message>
    <message>
        <source>Split tones</source>
        <translation>Delad toning</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Läs in...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Återställ...</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Toning:</translation>
    </message>
    <message>
        <source>Load Global Toning Settings</source>
        <translation>Läs in inställningar för global toning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut data.</source>
        <translation>Den valda filen innehåller inga data för brett färgomfång.</translation>
    </message>
    <message>
        <source>Save Global Toning Settings</source>
        <translation>Spara inställningar för global toning</translation>
    </message>
    <message>
        <source>The global toning settings could not be saved to %1.</source>
        <translation>Inställningarna för global toning kunde inte sparas i %1.</translation>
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
    <message>
        <source>Can&apos;t deploy template %1</source>
        <translation>Mallen %1 kan inte tillämpas</translation>
    </message>
    <message>
        <source>Can&apos;t deploy linked template %1</source>
        <translation>Den länkade mallen %1 kan inte tillämpas</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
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
    <message>
        <source>Could not save the color correction data to %1.</source>
        <translation>Färgkorrigeringsdata kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>%1 holds no color correction data that could be read.</source>
        <translation>%1 innehåller inga läsbara färgkorrigeringsdata.</translation>
    </message>
    <message>
        <source>Could not create ./layouts folder.</source>
        <translation>Mappen ./layouts kunde inte skapas.</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Spara layout</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fel: filen %1 kunde inte öppnas.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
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
    <name>ov::app::PageSizeFollowing</name>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>These pictures are larger than a page of this printer: %1. They stand at the top left of the first page and print only in part.</source>
        <translation>Dessa bilder är större än en sida för den här skrivaren: %1. De står överst till vänster på första sidan och skrivs bara ut delvis.</translation>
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
<context>
    <name>ov::app::QueuedJobNotices</name>
    <message>
        <source>Job %1 has not printed on %2: %3</source>
        <translation>Jobbet %1 skrevs inte ut på %2: %3</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Utskriften misslyckades</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Utskrivet</translation>
    </message>
    <message>
        <source>The job has printed to %1.</source>
        <translation>Jobbet skrevs ut på %1.</translation>
    </message>
    <message>
        <source>The job has printed to a file in %1.</source>
        <translation>Jobbet skrevs ut till en fil i %1.</translation>
    </message>
</context>
<context>
    <name>ov::qt::ColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Vit</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Mörkröd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Mörkgrön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Mörkblå</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Mörk cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Mörk magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Mörkgul</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>Dark gray</source>
        <translation>Mörkgrå</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Ljusgrå</translation>
    </message>
    <message>
        <source>Custom color %1</source>
        <translation>Egen färg %1</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Fler...</translation>
    </message>
</context>
</TS>
