<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CCorrectionsHR</name>
    <message>
        <source>Corrections</source>
        <translation>Korrekturen</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Hohe Auflösung</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Konturerstellung</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Separationen</translation>
    </message>
    <message>
        <source>%1 has no pixels to correct.</source>
        <translation>%1 hat keine Pixel, die korrigiert werden können.</translation>
    </message>
    <message>
        <source>There is no room for the full-resolution pixels of %1, neither in memory nor in the work folder.</source>
        <translation>Für die Pixel von %1 in voller Auflösung ist weder im Speicher noch im Arbeitsordner Platz.</translation>
    </message>
    <message>
        <source>The full-resolution pixels of %1 could not be read.</source>
        <translation>Die Pixel von %1 in voller Auflösung konnten nicht gelesen werden.</translation>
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
        <translation>Korrekte Abmessungen eingeben</translation>
    </message>
    <message>
        <source>Please enter correct </source>
        <translation>Bitte korrekte </translation>
    </message>
    <message>
        <source>width and height.</source>
        <translation>Breite und Höhe angeben.</translation>
    </message>
    <message>
        <source>width.</source>
        <translation>Breite angeben.</translation>
    </message>
    <message>
        <source>height.</source>
        <translation>Höhe angeben.</translation>
    </message>
    <message>
        <source>Size is too big</source>
        <translation>Format zu groß</translation>
    </message>
    <message>
        <source>Chosen size is bigger than maximum printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>Das gewählte Format ist größer als der maximale Druckbereich des aktuellen Druckers (%1 %2 × %3 %4)</translation>
    </message>
    <message>
        <source>Size is too small</source>
        <translation>Format zu klein</translation>
    </message>
    <message>
        <source>Chosen size is smaller than minimal printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>Das gewählte Format ist kleiner als der minimale Druckbereich des aktuellen Druckers (%1 %2 × %3 %4)</translation>
    </message>
</context>
<context>
    <name>CLatexMediaCatalog</name>
    <message>
        <source>Substrate </source>
        <translation>Bedruckstoff </translation>
    </message>
</context>
<context>
    <name>CLayoutsChooser</name>
    <message>
        <source>As is</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Images opened as is</source>
        <translation>Bilder werden unverändert geöffnet</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Zum Einpassen drehen</translation>
    </message>
    <message>
        <source>Orvalestra will try to place images trying to rotate them if necessary</source>
        <translation>Orvalestra versucht, die Bilder zu platzieren, und dreht sie bei Bedarf</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Auf Größe einpassen</translation>
    </message>
    <message>
        <source>Images opened in proof sheet grid</source>
        <translation>Bilder werden im Kontaktbogenraster geöffnet</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen template</source>
        <translation>Bilder werden nach der gewählten Vorlage geöffnet</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Verknüpfte Vorlage</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen link of templates</source>
        <translation>Bilder werden nach der gewählten Vorlagenverknüpfung geöffnet</translation>
    </message>
    <message>
        <source>Orvalestra will place images trying to rotate them if necessary</source>
        <translation>Orvalestra platziert die Bilder und dreht sie bei Bedarf</translation>
    </message>
</context>
<context>
    <name>CPageNumberLabel</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>CQueryWorker</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Error: couldn&apos;t contact printer driver, %1</source>
        <translation>Fehler: Der Druckertreiber ist nicht erreichbar, %1</translation>
    </message>
    <message>
        <source>Error: can&apos;t get data from the printer driver, %1</source>
        <translation>Fehler: Vom Druckertreiber kommen keine Daten, %1</translation>
    </message>
    <message>
        <source>it ended without writing an answer</source>
        <translation>er wurde ohne Antwort beendet</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Fehler: Der Druckertreiber kann nicht abgefragt werden.</translation>
    </message>
</context>
<context>
    <name>CRebuildDlg</name>
    <message>
        <source>Could not resolve printer host name.</source>
        <translation>Der Hostname des Druckers konnte nicht aufgelöst werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect socket trying communicate with remote host</source>
        <translation>Beim Versuch, mit dem entfernten Host zu kommunizieren, konnte keine Socket-Verbindung hergestellt werden</translation>
    </message>
</context>
<context>
    <name>CRollOfSettings</name>
    <message>
        <source>No printer profile selected:</source>
        <translation>Kein Druckerprofil gewählt:</translation>
    </message>
    <message>
        <source>Printer profile:</source>
        <translation>Druckerprofil:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Zu druckende Seiten:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Im Treiber festgelegt</translation>
    </message>
    <message>
        <source>Sheet paper</source>
        <translation>Bogenpapier</translation>
    </message>
    <message>
        <source>Roll paper</source>
        <translation>Rollenpapier</translation>
    </message>
    <message>
        <source>, autocut</source>
        <translation>, automatischer Schnitt</translation>
    </message>
    <message>
        <source>, honoring inked area</source>
        <translation>, nach bedrucktem Bereich</translation>
    </message>
</context>
<context>
    <name>Cv10Region</name>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Kachelgeometrie</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Kachelabstand</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Copy template</source>
        <translation>Vorlage kopieren</translation>
    </message>
    <message>
        <source>Copy boundary</source>
        <translation>Begrenzung kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ungroup Template</source>
        <translation>Vorlagengruppierung aufheben</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Fit Proportionally</source>
        <translation>Proportional einpassen</translation>
    </message>
    <message>
        <source>Fill Non-Proportionally</source>
        <translation>Nicht proportional füllen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Add boundary...</source>
        <translation>Begrenzung hinzufügen...</translation>
    </message>
    <message>
        <source>Reject border</source>
        <translation>Bordüre entfernen</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Hintergrund hinzufügen</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vollfläche</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Galeriekante</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonwerte</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Farbstich</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Narrow/Wide Gamut</source>
        <translation>Kleiner/großer Farbumfang</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>High Res with Zoom in/out</source>
        <translation>Hochauflösung mit Zoom</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Konturerstellung</translation>
    </message>
    <message>
        <source>Generate Separations</source>
        <translation>Farbauszüge erzeugen</translation>
    </message>
    <message>
        <source>Bring To Top</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Push To Bottom</source>
        <translation>In den Hintergrund</translation>
    </message>
</context>
<context>
    <name>Cv10RegionsScene</name>
    <message>
        <source>Pages: %1 total</source>
        <translation>Seiten: %1 insgesamt</translation>
    </message>
    <message numerus="yes">
        <source>s</source>
        <comment>ending of &quot;column&quot; and &quot;row&quot; after a count; &quot;-&quot; for none</comment>
        <translation>
            <numerusform>-</numerusform>
            <numerusform>n</numerusform>
        </translation>
    </message>
    <message>
        <source> - %1 column%2, %3 row%4</source>
        <translation> - %1 Spalte%2, %3 Zeile%4</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <translation>%1 wird gedruckt</translation>
    </message>
    <message>
        <source>Sending job to the queue..</source>
        <translation>Auftrag wird an die Warteschlange gesendet..</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Das Dokument %1 fehlt.</translation>
    </message>
    <message>
        <source>No program was found to open %1.</source>
        <translation>Es wurde kein Programm zum Öffnen von %1 gefunden.</translation>
    </message>
</context>
<context>
    <name>PrinterTable</name>
    <message>
        <source>Error: couldn&apos;t open %1 file. Make sure to launch an OVSetup application and install at least one printer.</source>
        <translation>Fehler: Die Datei %1 konnte nicht geöffnet werden. Starten Sie die Anwendung OVSetup und installieren Sie mindestens einen Drucker.</translation>
    </message>
    <message>
        <source>Error: get_conf() -- improper configuration file entry</source>
        <translation>Fehler: get_conf() -- fehlerhafter Eintrag in der Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Error: there are no printers installed.</source>
        <translation>Fehler: Es sind keine Drucker installiert.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Perceptual</source>
        <translation>Perzeptiv</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Relativ farbmetrisch</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Absolute Colorimetric</source>
        <translation>Absolut farbmetrisch</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>, %1 Exemplare</translation>
    </message>
    <message>
        <source>, Print to file</source>
        <translation>, Druck in Datei</translation>
    </message>
    <message>
        <source>, Ink limit %1</source>
        <translation>, Tintenlimit %1</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>Downloading borders</source>
        <translation>Bordüren werden heruntergeladen</translation>
    </message>
    <message>
        <source>The &quot;Borders&quot; folder is empty. Would you like to download
the sample borders from Orvalestra web-site?</source>
        <translation>Der Ordner „Borders“ ist leer. Möchten Sie die
Beispielbordüren von der Orvalestra-Website herunterladen?</translation>
    </message>
    <message>
        <source>Downloading shapes</source>
        <translation>Formen werden heruntergeladen</translation>
    </message>
    <message>
        <source>The &quot;Shapes&quot; folder is empty. Would you like to download
the sample shapes from Orvalestra web-site?</source>
        <translation>Der Ordner „Shapes“ ist leer. Möchten Sie die
Beispielformen von der Orvalestra-Website herunterladen?</translation>
    </message>
    <message>
        <source>Downloading cutting images</source>
        <translation>Schneidbilder werden heruntergeladen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printer Profile</source>
        <translation>Druckerprofil</translation>
    </message>
    <message>
        <source>Layout Settings</source>
        <translation>Layouteinstellungen</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>Size and Position</source>
        <translation>Größe und Position</translation>
    </message>
    <message>
        <source>Input Profiles</source>
        <translation>Eingabeprofile</translation>
    </message>
    <message>
        <source>Step and Repeat</source>
        <translation>Mehrfachnutzen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Schattenpunkt</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>Cutter Settings</source>
        <translation>Schneideplotter-Einstellungen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>Der Schnappschuss konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Schnappschuss speichern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>Die gewählten Einstellungen gehören zu keinem der installierten Drucker.</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Schnappschuss laden</translation>
    </message>
    <message>
        <source>Click on the circle for all colors</source>
        <translation>Auf den Kreis klicken für alle Farben</translation>
    </message>
    <message>
        <source>Click on the circle for pastel colors</source>
        <translation>Auf den Kreis klicken für Pastellfarben</translation>
    </message>
    <message>
        <source>To fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>at 25%</source>
        <translation>bei 25%</translation>
    </message>
    <message>
        <source>at 50%</source>
        <translation>bei 50%</translation>
    </message>
    <message>
        <source>at 100%</source>
        <translation>bei 100%</translation>
    </message>
</context>
<context>
    <name>RebuildJob</name>
    <message>
        <source>Couldn&apos;t parse job file</source>
        <translation>Die Auftragsdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild region. File %1 is missing.</source>
        <translation>Der Bereich konnte nicht wiederhergestellt werden. Die Datei %1 fehlt.</translation>
    </message>
    <message>
        <source>Profile %1 is missing. Could not rebuild region</source>
        <translation>Das Profil %1 fehlt. Der Bereich konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddBackgroundDlg</name>
    <message>
        <source>Add Background</source>
        <translation>Hintergrund hinzufügen</translation>
    </message>
    <message>
        <source>Background type:</source>
        <translation>Hintergrundart:</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vollfläche</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Galeriekante</translation>
    </message>
    <message>
        <source>Distance From Image Edge:</source>
        <translation>Abstand vom Bildrand:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Symmetrisch</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Frame and Solid Fill Parameters:</source>
        <translation>Parameter für Rahmen und Vollfläche:</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Frame Thickness:</source>
        <translation>Rahmenstärke:</translation>
    </message>
    <message>
        <source>Matte Color:</source>
        <translation>Passepartoutfarbe:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Image Parameters:</source>
        <translation>Bildparameter:</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>Choose image to use as a background.</source>
        <translation>Bild wählen, das als Hintergrund dient.</translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation>Zuschnitt:</translation>
    </message>
    <message>
        <source>Crop mode for background image.</source>
        <translation>Zuschnittmodus für das Hintergrundbild.</translation>
    </message>
    <message>
        <source>Defines how the background image will be cropped or scaled to fit into the provided area.</source>
        <translation>Legt fest, wie das Hintergrundbild zugeschnitten oder skaliert wird, um in die vorgesehene Fläche zu passen.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Zuschneiden und zoomen</translation>
    </message>
    <message>
        <source>Accomodate without crop</source>
        <translation>Ohne Zuschnitt einpassen</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Deckend</translation>
    </message>
    <message>
        <source>Open Background File</source>
        <translation>Hintergrunddatei öffnen</translation>
    </message>
    <message>
        <source>All supported images (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</source>
        <translation>Alle unterstützten Bilder (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Please choose file to use as a background image</source>
        <translation>Bitte eine Datei wählen, die als Hintergrundbild dient</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddBoundaryAreaDlg</name>
    <message>
        <source>Add Boundary</source>
        <translation>Begrenzung hinzufügen</translation>
    </message>
    <message>
        <source>Boundary fill:</source>
        <translation>Füllung der Begrenzung:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vollfläche</translation>
    </message>
    <message>
        <source>Boundary dimensions</source>
        <translation>Maße der Begrenzung</translation>
    </message>
    <message>
        <source>Define by size:</source>
        <translation>Nach Größe festlegen:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Define from image edge:</source>
        <translation>Vom Bildrand aus festlegen:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Symmetrisch</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Boundary color:</source>
        <translation>Farbe der Begrenzung:</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Please provide dimensions of the boundary area.</source>
        <translation>Bitte die Maße der Begrenzungsfläche angeben.</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddFavProfileDlg</name>
    <message>
        <source>Add profile to Favorites</source>
        <translation>Profil zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Kurzname:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Media name:</source>
        <translation>Medienname:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Media feed:</source>
        <translation>Medienzufuhr:</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvPDFProfilesSettings</name>
    <message>
        <source>Profiles for PDF images:</source>
        <translation>Profile für PDF-Bilder:</translation>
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
        <translation>Graustufen:</translation>
    </message>
    <message>
        <source>Apply OutPut Intent Action</source>
        <translation>Output Intent anwenden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvProfilesSettings</name>
    <message>
        <source>Grayscale setup:</source>
        <translation>Graustufeneinstellung:</translation>
    </message>
    <message>
        <source>Colorize profile:</source>
        <translation>Einfärbeprofil:</translation>
    </message>
    <message>
        <source>Simulation setup:</source>
        <translation>Simulationseinstellung:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Rendering Intent:</translation>
    </message>
    <message>
        <source>Embedded profile action:</source>
        <translation>Bei eingebettetem Profil:</translation>
    </message>
    <message>
        <source>Missing profiles/untagged TIF, JPG and PSD images:</source>
        <translation>Fehlende Profile/TIF-, JPG- und PSD-Bilder ohne Profil:</translation>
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
        <translation>Graustufen:</translation>
    </message>
</context>
<context>
    <name>ov::app::CAlignToolButton</name>
    <message>
        <source>Click and drag to align selected images.</source>
        <translation>Klicken und ziehen, um die gewählten Bilder auszurichten.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Select more than one region, then choose an alignment option to align them to the first one selected.</source>
        <translation>Mehr als einen Bereich wählen und dann eine Ausrichtung wählen, um sie am zuerst gewählten auszurichten.</translation>
    </message>
</context>
<context>
    <name>ov::app::CAnnotationChooser</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken:</translation>
    </message>
    <message>
        <source> name</source>
        <translation> Name</translation>
    </message>
    <message>
        <source>, extension</source>
        <translation>, Endung</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source> date</source>
        <translation> Datum</translation>
    </message>
    <message>
        <source> and time</source>
        <translation> und Uhrzeit</translation>
    </message>
    <message>
        <source>Print annotation</source>
        <translation>Beschriftung drucken</translation>
    </message>
    <message>
        <source>Print name</source>
        <translation>Namen drucken</translation>
    </message>
    <message>
        <source>Print date</source>
        <translation>Datum drucken</translation>
    </message>
    <message>
        <source>and extension</source>
        <translation>und Endung</translation>
    </message>
    <message>
        <source>and time</source>
        <translation>und Uhrzeit</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
</context>
<context>
    <name>ov::app::CCastControls</name>
    <message>
        <source>Color Selection</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>Color Saturation</source>
        <translation>Farbsättigung</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseOSPrinterDlg</name>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Media type:</source>
        <translation>Medientyp:</translation>
    </message>
    <message>
        <source>Tray:</source>
        <translation>Fach:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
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
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>ov::app::CChoosePayloadPage</name>
    <message>
        <source>Choose additional content to download:</source>
        <translation>Wählen Sie die zusätzlichen Inhalte zum Herunterladen:</translation>
    </message>
    <message>
        <source>Cutting Images</source>
        <translation>Schneidbilder</translation>
    </message>
    <message>
        <source>Sample images for Kerfane feature will be downloaded to:</source>
        <translation>Die Beispielbilder für die Kerfane-Funktion werden heruntergeladen nach:</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseProfileByFav</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseProfileByName</name>
    <message>
        <source>Ink:</source>
        <translation>Tinte:</translation>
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
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marke:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Display Lighting:</source>
        <translation>Betrachtungslicht:</translation>
    </message>
    <message>
        <source>Idle..</source>
        <translation>Bereit..</translation>
    </message>
    <message>
        <source>Download and Apply</source>
        <translation>Herunterladen und anwenden</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Profile Sorbin is offline and will not be able to download profiles or update the index file.</source>
        <translation>Profile Sorbin ist offline und kann keine Profile herunterladen und die Indexdatei nicht aktualisieren.</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>Für diese Installation ist kein Inhaltsserver eingerichtet.</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>%1 von %2 heruntergeladen</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Verbindung wird hergestellt..</translation>
    </message>
    <message>
        <source>Could not login: %1</source>
        <translation>Anmeldung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Bei %1 angemeldet.</translation>
    </message>
    <message>
        <source>Acquiring list of contents at %1.</source>
        <translation>Inhaltsliste von %1 wird abgerufen.</translation>
    </message>
    <message>
        <source>Could not get list of indices: %1</source>
        <translation>Indexliste konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Indexliste abgerufen..</translation>
    </message>
    <message>
        <source>No index found online for current printer.</source>
        <translation>Für den aktuellen Drucker wurde online kein Index gefunden.</translation>
    </message>
    <message>
        <source>Index file for %1 is up to date.</source>
        <translation>Die Indexdatei für %1 ist aktuell.</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Download von %1 abgebrochen.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 heruntergeladen.</translation>
    </message>
    <message>
        <source>Can not connect to the internet. Profile Sorbin will not be able to download profiles or update the index file.</source>
        <translation>Keine Verbindung zum Internet. Profile Sorbin kann keine Profile herunterladen und die Indexdatei nicht aktualisieren.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Indices were parsed for %1 profiles..</source>
        <translation>Indizes für %1 Profile gelesen..</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Mixed (warm)</source>
        <translation>Gemischt (warm)</translation>
    </message>
    <message>
        <source>Mixed (cool)</source>
        <translation>Gemischt (kühl)</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Glühlampe</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>Keine Profildatei zum Herunterladen.</translation>
    </message>
    <message>
        <source>Profile Sorbin</source>
        <translation>Profile Sorbin</translation>
    </message>
    <message>
        <source>Profile Sorbin is turned off. Turn it on in Preferences and try again. You must be connected to the internet for this feature to work.</source>
        <translation>Profile Sorbin ist ausgeschaltet. Schalten Sie es in den Einstellungen ein und versuchen Sie es erneut. Für diese Funktion ist eine Internetverbindung nötig.</translation>
    </message>
    <message>
        <source>The chosen profile does not exist locally and will be downloaded.</source>
        <translation>Das gewählte Profil ist lokal nicht vorhanden und wird heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>ov::app::CCommonControls</name>
    <message>
        <source>Set Zoom</source>
        <translation>Zoom festlegen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Tone/Gradation</source>
        <translation>Tonwert/Gradation</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Farbstich</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Werkzeuge:</translation>
    </message>
</context>
<context>
    <name>ov::app::CConsolePDFWindow</name>
    <message>
        <source>PDF Browser</source>
        <translation>PDF-Browser</translation>
    </message>
    <message>
        <source>High resolution preview:</source>
        <translation>Hochauflösende Vorschau:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2.</source>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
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
        <translation>Umhüllung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Min. Diameter</source>
        <translation>Min. Durchmesser</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Kerbe</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Erweitert:</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Exclude Interiors</source>
        <translation>Innenbereiche ausschließen</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <source>Contour Correction Tools:</source>
        <translation>Werkzeuge zur Konturkorrektur:</translation>
    </message>
    <message>
        <source>Drawing Tool</source>
        <translation>Zeichenwerkzeug</translation>
    </message>
    <message>
        <source>Marquee Fill Tool</source>
        <translation>Auswahlrechteck-Füllwerkzeug</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Contour Selection Tools:</source>
        <translation>Werkzeuge zur Konturauswahl:</translation>
    </message>
    <message>
        <source>Contour Selection Tool</source>
        <translation>Konturauswahlwerkzeug</translation>
    </message>
    <message>
        <source>Reject Contour</source>
        <translation>Kontur verwerfen</translation>
    </message>
    <message>
        <source>Revert Contour</source>
        <translation>Kontur zurücksetzen</translation>
    </message>
    <message>
        <source>Contour Cut Control:</source>
        <translation>Steuerung des Konturschnitts:</translation>
    </message>
    <message>
        <source> tenths of mm</source>
        <translation> Zehntelmillimeter</translation>
    </message>
    <message>
        <source>Kiss Cut</source>
        <translation>Anstanzen</translation>
    </message>
    <message>
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Breite der Haltestege in Zehntelmillimetern. Voreinstellung: 3 Zehntelmillimeter. Null entspricht „Anstanzen“.</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Stegabstand:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kraft:</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Stegbreite:</translation>
    </message>
    <message>
        <source>The contours cannot be traced: %1</source>
        <translation>Die Konturen können nicht ermittelt werden: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CContouringHRRegion</name>
    <message>
        <source>Reject Selected Contours</source>
        <translation>Ausgewählte Konturen verwerfen</translation>
    </message>
    <message>
        <source>Revert Rejected Contours</source>
        <translation>Verworfene Konturen zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsControls</name>
    <message>
        <source>Toolset</source>
        <translation>Werkzeugsatz</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsHR</name>
    <message>
        <source>Image After</source>
        <translation>Bild nachher</translation>
    </message>
    <message>
        <source>Narrow Gamut</source>
        <translation>Kleiner Farbumfang</translation>
    </message>
    <message>
        <source>Wide Gamut</source>
        <translation>Großer Farbumfang</translation>
    </message>
    <message>
        <source>Include Printer Profile</source>
        <translation>Druckerprofil einbeziehen</translation>
    </message>
    <message>
        <source>Gathering high
resolution data..</source>
        <translation>Daten in hoher
Auflösung werden gesammelt..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The picture&apos;s colours cannot be shown: %1</source>
        <translation>Die Farben des Bildes können nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Image Before</source>
        <translation>Bild vorher</translation>
    </message>
    <message>
        <source>Source Image</source>
        <translation>Ausgangsbild</translation>
    </message>
</context>
<context>
    <name>ov::app::CCropMarksChooser</name>
    <message>
        <source>Print crop marks</source>
        <translation>Schnittmarken drucken</translation>
    </message>
    <message>
        <source>Size and shape:</source>
        <translation>Größe und Form:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Cut:</source>
        <translation>Schnitt:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Symmetrisch</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Side:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Kreuzend</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>ov::app::CCustomSizeDlg</name>
    <message>
        <source>Custom size</source>
        <translation>Benutzerdefiniertes Format</translation>
    </message>
    <message>
        <source>Page sizes:</source>
        <translation>Seitenformate:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ov::app::CCutterParamsPopup</name>
    <message>
        <source>Cutter Settings</source>
        <translation>Schneideplotter-Einstellungen</translation>
    </message>
    <message>
        <source>Cutter Specific</source>
        <translation>Schneideplotter-spezifisch</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>IP-address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>&lt;IP-address&gt;</source>
        <translation>&lt;IP-Adresse&gt;</translation>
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
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source> tenths of mm</source>
        <translation> Zehntelmillimeter</translation>
    </message>
    <message>
        <source>Kiss Cut</source>
        <translation>Anstanzen</translation>
    </message>
    <message>
        <source>Kerfane!:</source>
        <translation>Kerfane!:</translation>
    </message>
    <message>
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Breite der Haltestege in Zehntelmillimetern. Voreinstellung: 3 Zehntelmillimeter. Null entspricht „Anstanzen“.</translation>
    </message>
    <message>
        <source>Image Protection</source>
        <translation>Bildschutz</translation>
    </message>
    <message>
        <source>Blind Cutting (skip printing)</source>
        <translation>Nur schneiden (ohne Druck)</translation>
    </message>
    <message>
        <source>Cut Both Boundaries and Contours</source>
        <translation>Begrenzungen und Konturen schneiden</translation>
    </message>
    <message>
        <source>No Sorting</source>
        <translation>Ohne Sortierung</translation>
    </message>
    <message>
        <source>Cutter Hardware Settings</source>
        <translation>Hardware-Einstellungen des Schneideplotters</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Aufweitung:</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Stegabstand:</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Stegbreite:</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Schneiden: </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>ov::app::CDownloadAndRun</name>
    <message>
        <source>Download in progress...</source>
        <translation>Download läuft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ov::app::CFitToMarginsDlg</name>
    <message>
        <source>Fit to Margins</source>
        <translation>An Ränder anpassen</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertikal:</translation>
    </message>
    <message>
        <source>Invalid margins</source>
        <translation>Ungültige Ränder</translation>
    </message>
    <message>
        <source>Please enter valid margins.
Minimum horizontal margin is %L1 %2, vertical is %L3 %4</source>
        <translation>Bitte gültige Ränder eingeben.
Der horizontale Mindestrand beträgt %L1 %2, der vertikale %L3 %4</translation>
    </message>
</context>
<context>
    <name>ov::app::CFrameWidget</name>
    <message>
        <source>No border</source>
        <translation>Keine Bordüre</translation>
    </message>
    <message>
        <source>No borders were found with such aspect ratio.</source>
        <translation>Es wurden keine Bordüren mit diesem Seitenverhältnis gefunden.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Neuer Rahmen</translation>
    </message>
    <message>
        <source>Remove Frame</source>
        <translation>Rahmen entfernen</translation>
    </message>
    <message>
        <source>Add background...</source>
        <translation>Hintergrund...</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordüre</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Group Color</source>
        <translation>Gruppenfarbe</translation>
    </message>
    <message>
        <source>Add/Remove frame:</source>
        <translation>Rahmen hinzufügen/entfernen:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Gutter X:</source>
        <translation>Abstand X:</translation>
    </message>
    <message>
        <source>Gutter Y:</source>
        <translation>Abstand Y:</translation>
    </message>
    <message>
        <source>Edit frame:</source>
        <translation>Rahmen bearbeiten:</translation>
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
        <translation>Inhaltsmodus:</translation>
    </message>
    <message>
        <source>Contents rotate:</source>
        <translation>Inhalt drehen:</translation>
    </message>
    <message>
        <source>Crop and Zoom</source>
        <translation>Zuschnitt und Zoom</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Auf Größe einpassen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>No rotate</source>
        <translation>Nicht drehen</translation>
    </message>
    <message>
        <source>Rotate 90° CW</source>
        <translation>90° im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>180° drehen</translation>
    </message>
    <message>
        <source>Rotate 90° CCW</source>
        <translation>90° gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Gruppen:</translation>
    </message>
    <message>
        <source>Same image for all frames</source>
        <translation>Gleiches Bild für alle Rahmen</translation>
    </message>
    <message>
        <source>Unique images for all frames</source>
        <translation>Eigenes Bild für jeden Rahmen</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No borders were found with the same aspect ratio as current frame</source>
        <translation>Es wurden keine Bordüren mit dem Seitenverhältnis des aktuellen Rahmens gefunden</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Hintergrund...</translation>
    </message>
</context>
<context>
    <name>ov::app::CFtpProfileLoader</name>
    <message>
        <source>Downloading profile</source>
        <translation>Profil wird heruntergeladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>Für diese Installation ist kein Inhaltsserver eingerichtet.</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>Keine Profildatei zum Herunterladen.</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Verbindung wird hergestellt..</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Bei %1 angemeldet.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Indexliste abgerufen..</translation>
    </message>
    <message>
        <source>Download incomplete. Please try again.</source>
        <translation>Download unvollständig. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Downloaded.</source>
        <translation>Heruntergeladen.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server.</source>
        <translation>Keine Verbindung zum FTP-Server möglich.</translation>
    </message>
    <message>
        <source>Unable to save the file: %1.</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>%1 von %2 heruntergeladen</translation>
    </message>
</context>
<context>
    <name>ov::app::CGeneralPreferences</name>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Use thumbnails from Images&apos; pane</source>
        <translation>Miniaturen des Bilderbereichs verwenden</translation>
    </message>
    <message>
        <source>Use alpha channels in PSD-files</source>
        <translation>Alphakanäle in PSD-Dateien verwenden</translation>
    </message>
    <message>
        <source>Set Profiles Sorbin offline</source>
        <translation>Profiles Sorbin offline verwenden</translation>
    </message>
    <message>
        <source>Lock zoom while adding pages</source>
        <translation>Zoom beim Hinzufügen von Seiten sperren</translation>
    </message>
    <message>
        <source>Enable Templates for V.O.K.</source>
        <translation>Vorlagen für V.O.K. aktivieren</translation>
    </message>
    <message>
        <source>Clear canvas after submitting job to print</source>
        <translation>Arbeitsfläche nach dem Senden des Druckauftrags leeren</translation>
    </message>
    <message>
        <source>Remove all opened images and additional pages after submitting job to the queuedeck</source>
        <translation>Alle geöffneten Bilder und zusätzlichen Seiten entfernen, nachdem der Auftrag an queuedeck gesendet wurde</translation>
    </message>
    <message>
        <source>Use printer compensation</source>
        <translation>Druckerkompensation verwenden</translation>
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
        <translation>Sprachwechsel</translation>
    </message>
    <message>
        <source>Please restart Orvalestra applications for changes to take place.</source>
        <translation>Starten Sie die Orvalestra-Anwendungen neu, damit die Änderungen wirksam werden.</translation>
    </message>
</context>
<context>
    <name>ov::app::CHistogramsControls</name>
    <message>
        <source>Use log-scale</source>
        <translation>Logarithmische Skala</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Gelb</translation>
    </message>
</context>
<context>
    <name>ov::app::CICCEntity</name>
    <message>
        <source>No profile found..</source>
        <translation>Kein Profil gefunden..</translation>
    </message>
</context>
<context>
    <name>ov::app::CImageImportsChooser</name>
    <message>
        <source>Bounding box:</source>
        <translation>Begrenzungsrahmen:</translation>
    </message>
    <message>
        <source>Photo Sizes</source>
        <translation>Fotoformate</translation>
    </message>
    <message>
        <source>Max Width:</source>
        <translation>Max. Breite:</translation>
    </message>
    <message>
        <source>Enforce maximum width for images</source>
        <translation>Maximale Bildbreite erzwingen</translation>
    </message>
    <message>
        <source>Max Height:</source>
        <translation>Max. Höhe:</translation>
    </message>
    <message>
        <source>Enforce maximum height for images</source>
        <translation>Maximale Bildhöhe erzwingen</translation>
    </message>
    <message>
        <source>Center automatically</source>
        <translation>Automatisch zentrieren</translation>
    </message>
    <message>
        <source>Place single image in the center of each page.</source>
        <translation>Einzelnes Bild in der Mitte jeder Seite platzieren.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Zuschneiden und zoomen</translation>
    </message>
    <message>
        <source>Enlarge and crop images to optimize their placement on the page.</source>
        <translation>Bilder vergrößern und zuschneiden, um ihre Platzierung auf der Seite zu optimieren.</translation>
    </message>
    <message>
        <source>Auto flow</source>
        <translation>Automatischer Fluss</translation>
    </message>
    <message>
        <source>Add new pages as necessary</source>
        <translation>Bei Bedarf neue Seiten hinzufügen</translation>
    </message>
    <message>
        <source>Place holders</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <source>Visually indicate how images will be placed on the page.</source>
        <translation>Zeigt an, wie die Bilder auf der Seite platziert werden.</translation>
    </message>
    <message>
        <source>Fit oversized images</source>
        <translation>Übergroße Bilder einpassen</translation>
    </message>
    <message>
        <source>Shrink images larger than printable area to fit page without rotation.</source>
        <translation>Bilder, die größer als der druckbare Bereich sind, ohne Drehung auf die Seite verkleinern.</translation>
    </message>
    <message>
        <source>Crop to Page</source>
        <translation>Auf Seite zuschneiden</translation>
    </message>
    <message>
        <source>Crop images larger than printable area to fit page, keep scale at 100%.</source>
        <translation>Bilder, die größer als der druckbare Bereich sind, auf die Seite zuschneiden, Maßstab bei 100% halten.</translation>
    </message>
    <message>
        <source>Crop image at:</source>
        <translation>Bild zuschneiden an:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Crop only at left side</source>
        <translation>Nur links zuschneiden</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Links und rechts</translation>
    </message>
    <message>
        <source>Crop symmetrically at left and right</source>
        <translation>Links und rechts symmetrisch zuschneiden</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Crop only at right side</source>
        <translation>Nur rechts zuschneiden</translation>
    </message>
    <message>
        <source>Gutter:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>L-R:</source>
        <translation>L-R:</translation>
    </message>
    <message>
        <source>T-B:</source>
        <translation>O-U:</translation>
    </message>
    <message>
        <source>Page Origin:</source>
        <translation>Seitenursprung:</translation>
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
        <translation>Fest auf %1%2 x %3%4</translation>
    </message>
    <message>
        <source>Lock width at %1%2</source>
        <translation>Breite fest auf %1%2</translation>
    </message>
    <message>
        <source>Lock height at %1%2</source>
        <translation>Höhe fest auf %1%2</translation>
    </message>
    <message>
        <source>, L-R %1, T-B %2</source>
        <translation>, L-R %1, O-U %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Could not save the layout scheme %1.</source>
        <translation>Das Layoutschema %1 konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ov::app::CIntentsChooser</name>
    <message>
        <source>Rendering intents</source>
        <translation>Rendering Intents</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Graustufen:</translation>
    </message>
</context>
<context>
    <name>ov::app::CItemHeader</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>ov::app::CLatexMediaDlg</name>
    <message>
        <source>Latex Printer Specific Options</source>
        <translation>Spezifische Optionen des Latexdruckers</translation>
    </message>
    <message>
        <source>Show only loaded substrate</source>
        <translation>Nur eingelegten Bedruckstoff anzeigen</translation>
    </message>
    <message>
        <source>Get printer information</source>
        <translation>Druckerinformationen abrufen</translation>
    </message>
    <message>
        <source>Type of substrate:</source>
        <translation>Bedruckstofftyp:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Printer profile: %1</source>
        <translation>Druckerprofil: %1</translation>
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
        <translation>Layoutart</translation>
    </message>
    <message>
        <source>Layout scheme</source>
        <translation>Layoutschema</translation>
    </message>
    <message>
        <source> No name</source>
        <translation> Ohne Namen</translation>
    </message>
    <message>
        <source>%1 (too big)</source>
        <translation>%1 (zu groß)</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Ohne Namen</translation>
    </message>
</context>
<context>
    <name>ov::app::CLinksWidget</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&lt;Enter template name&gt;</source>
        <translation>&lt;Vorlagenname eingeben&gt;</translation>
    </message>
    <message>
        <source>Drag standalone templates here to create
a linked template. Drag templates back
to unlink them.</source>
        <translation>Einzelne Vorlagen hierher ziehen, um eine
verknüpfte Vorlage zu erstellen. Vorlagen
zurückziehen, um die Verknüpfung aufzuheben.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Saved linked templates:</source>
        <translation>Gespeicherte verknüpfte Vorlagen:</translation>
    </message>
    <message>
        <source>New Linked Template</source>
        <translation>Neue verknüpfte Vorlage</translation>
    </message>
    <message>
        <source>No name provided</source>
        <translation>Kein Name angegeben</translation>
    </message>
    <message>
        <source>Please provide the name for linked template.</source>
        <translation>Bitte einen Namen für die verknüpfte Vorlage angeben.</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>No templates selected</source>
        <translation>Keine Vorlagen gewählt</translation>
    </message>
    <message>
        <source>Please select templates to link.</source>
        <translation>Bitte die zu verknüpfenden Vorlagen wählen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t save linked template %1</source>
        <translation>Die verknüpfte Vorlage %1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>A linked template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Der Name einer verknüpften Vorlage darf weder &quot;/&quot; noch ein Nullzeichen enthalten und nicht &quot;.&quot; oder &quot;..&quot; sein.</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Verknüpfte Vorlage</translation>
    </message>
</context>
<context>
    <name>ov::app::CListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Listen to folder</source>
        <translation>Ordner überwachen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Thresholds to print:</source>
        <translation>Schwellen für den Druck:</translation>
    </message>
    <message>
        <source>Page coverage</source>
        <translation>Seitenabdeckung</translation>
    </message>
    <message>
        <source>Percentage:</source>
        <translation>Prozentsatz:</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Anzahl der Bilder</translation>
    </message>
    <message>
        <source>Number of images:</source>
        <translation>Anzahl der Bilder:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Stunden:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Choose a folder to listen to...</source>
        <translation>Zu überwachenden Ordner wählen...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please select folder to listen to</source>
        <translation>Bitte den zu überwachenden Ordner wählen</translation>
    </message>
</context>
<context>
    <name>ov::app::CLocalProfilesWidget</name>
    <message>
        <source>Show only:</source>
        <translation>Nur anzeigen:</translation>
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
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
</context>
<context>
    <name>ov::app::CMainToolbar</name>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Fit to Margins</source>
        <translation>An Ränder anpassen</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Center on Page</source>
        <translation>Auf Seite zentrieren</translation>
    </message>
    <message>
        <source>Restore Original Size</source>
        <translation>Originalgröße wiederherstellen</translation>
    </message>
    <message>
        <source>Delete Region</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Delete All Regions</source>
        <translation>Alle Bereiche löschen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Delete selected image?</source>
        <translation>Gewähltes Bild löschen?</translation>
    </message>
    <message>
        <source>Delete ALL images on all pages?</source>
        <translation>ALLE Bilder auf allen Seiten löschen?</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaDlg</name>
    <message>
        <source>Printer Specific Options</source>
        <translation>Druckerspezifische Optionen</translation>
    </message>
    <message>
        <source>Type of paper:</source>
        <translation>Papiersorte:</translation>
    </message>
    <message>
        <source>Thickness of paper (0.1 mm):</source>
        <translation>Papierstärke (0,1 mm):</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaParserProgressDlg</name>
    <message>
        <source>Downloading data from printer..</source>
        <translation>Daten werden vom Drucker geladen..</translation>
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
        <translation>Seitenvorschau:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Pages %1 to %2</source>
        <translation>Seiten %1 bis %2</translation>
    </message>
</context>
<context>
    <name>ov::app::CMyFoldersBrowser</name>
    <message>
        <source>Up to the parent folder</source>
        <translation>Zum übergeordneten Ordner</translation>
    </message>
    <message>
        <source>Toggle between list and icon view mode</source>
        <translation>Zwischen Listen- und Symbolansicht wechseln</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Sort by..</source>
        <translation>Sortieren nach..</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Nach Größe sortieren</translation>
    </message>
    <message>
        <source>Sort by type</source>
        <translation>Nach Typ sortieren</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Nach Datum sortieren</translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Suchen..</translation>
    </message>
    <message>
        <source>Size of the icons..</source>
        <translation>Symbolgröße..</translation>
    </message>
</context>
<context>
    <name>ov::app::CNarrowGamutControls</name>
    <message>
        <source>Number of split ranges:</source>
        <translation>Anzahl der Teilbereiche:</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Contrast Cut/Boost:</source>
        <translation>Kontrast senken/anheben:</translation>
    </message>
    <message>
        <source>Save Tint pickers&apos; settings</source>
        <translation>Einstellungen der Tönungswähler speichern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The tint pickers&apos; settings could not be saved to %1.</source>
        <translation>Die Einstellungen der Tönungswähler konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Load Tint pickers&apos; settings</source>
        <translation>Einstellungen der Tönungswähler laden</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut data.</source>
        <translation>Die gewählte Datei enthält keine Daten für kleinen Farbumfang.</translation>
    </message>
</context>
<context>
    <name>ov::app::CPDFMultiPagesPrompt</name>
    <message>
        <source>Do you want to open all pages?</source>
        <translation>Möchten Sie alle Seiten öffnen?</translation>
    </message>
    <message>
        <source>Skip this file</source>
        <translation>Diese Datei überspringen</translation>
    </message>
    <message>
        <source>(Do this for all multi-page PDFs)</source>
        <translation>(Für alle mehrseitigen PDFs so verfahren)</translation>
    </message>
    <message>
        <source>Multipage PDF: </source>
        <translation>Mehrseitiges PDF: </translation>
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
        <translation>Raster verwenden</translation>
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
        <translation>Ausrichten an:</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Use Smart Alignment Settings</source>
        <translation>Intelligente Ausrichtung verwenden</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Horizontale Mitte</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Vertikale Mitte</translation>
    </message>
    <message>
        <source>Snap to pages:</source>
        <translation>An Seiten ausrichten:</translation>
    </message>
    <message>
        <source>Snap to images:</source>
        <translation>An Bildern ausrichten:</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Doppelseiten</translation>
    </message>
    <message>
        <source>Binding Gap:</source>
        <translation>Bundsteg:</translation>
    </message>
    <message>
        <source>Use overlap:</source>
        <translation>Überlappung verwenden:</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Logged onto the server.</source>
        <translation>Am Server angemeldet.</translation>
    </message>
    <message>
        <source>Directory changed.</source>
        <translation>Verzeichnis gewechselt.</translation>
    </message>
    <message>
        <source>Acquiring list of available contents.</source>
        <translation>Liste der verfügbaren Inhalte wird abgerufen.</translation>
    </message>
    <message>
        <source>Got list of indices. Downloading..</source>
        <translation>Indexliste erhalten. Download läuft..</translation>
    </message>
    <message>
        <source>Downloading %1.</source>
        <translation>%1 wird heruntergeladen.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 heruntergeladen.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Download von %1 abgebrochen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>These archives could not be unpacked:
%1</source>
        <translation>Diese Archive konnten nicht entpackt werden:
%1</translation>
    </message>
</context>
<context>
    <name>ov::app::CPayloadWizard</name>
    <message>
        <source>Additional content wizard</source>
        <translation>Assistent für zusätzliche Inhalte</translation>
    </message>
</context>
<context>
    <name>ov::app::CPreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Default Profiles</source>
        <translation>Standardprofile</translation>
    </message>
    <message>
        <source>PDF Color Spaces</source>
        <translation>PDF-Farbräume</translation>
    </message>
    <message>
        <source>Default Intents</source>
        <translation>Standard-Rendering-Intents</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>Standardparameter</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Use Wide Gamut Tint</source>
        <translation>Tönung für großen Farbumfang verwenden</translation>
    </message>
    <message>
        <source>Use Narrow Gamut Tint</source>
        <translation>Tönung für kleinen Farbumfang verwenden</translation>
    </message>
    <message>
        <source>Choose Wide Gamut Settings</source>
        <translation>Einstellungen für großen Farbumfang wählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut settings</source>
        <translation>Die gewählte Datei enthält keine Einstellungen für großen Farbumfang</translation>
    </message>
    <message>
        <source>Choose Narrow Gamut settings</source>
        <translation>Einstellungen für kleinen Farbumfang wählen</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut settings</source>
        <translation>Die gewählte Datei enthält keine Einstellungen für kleinen Farbumfang</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintIntentDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Printing to %1</source>
        <translation>Druck auf %1</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintSetupChooser</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Print to file:</source>
        <translation>Druck in Datei:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Zu druckende Seiten:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Inkset:</source>
        <translation>Tintensatz:</translation>
    </message>
    <message>
        <source>Ink limit:</source>
        <translation>Tintenlimit:</translation>
    </message>
    <message>
        <source>Dither DPI:</source>
        <translation>Raster-DPI:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Choose a directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Make sure to choose a folder to save output files.</source>
        <translation>Wählen Sie einen Ordner zum Speichern der Ausgabedateien.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Im Treiber festgelegt</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrinterSelector</name>
    <message>
        <source>Printer Selector</source>
        <translation>Druckerauswahl</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Einrichten...</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Randlos</translation>
    </message>
    <message>
        <source>Orvalestra manages colors</source>
        <translation>Orvalestra verwaltet die Farben</translation>
    </message>
    <message>
        <source>Printer manages colors</source>
        <translation>Der Drucker verwaltet die Farben</translation>
    </message>
    <message>
        <source>Sheet </source>
        <translation>Bogen </translation>
    </message>
    <message>
        <source> Tray:</source>
        <translation> Fach:</translation>
    </message>
    <message>
        <source>Center Margins</source>
        <translation>Ränder zentrieren</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Autocut</source>
        <translation>Automatischer Schnitt</translation>
    </message>
    <message>
        <source>Inked area</source>
        <translation>Bedruckter Bereich</translation>
    </message>
    <message>
        <source>Using profile:</source>
        <translation>Verwendetes Profil:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Info..</source>
        <translation>Info..</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>When printing on roll media, page sizes less than 13.5 inches&lt;br&gt;in length may result in some paper waste unless the Inked Area&lt;br&gt;option is enabled within the Printer section of the dashboard.</source>
        <translation>Beim Druck auf Rollenmedien können Seitenformate unter 13,5 Zoll&lt;br&gt;Länge Papierverschnitt verursachen, sofern die Option „Bedruckter Bereich“&lt;br&gt;im Abschnitt „Drucker“ des Dashboards nicht aktiviert ist.</translation>
    </message>
    <message>
        <source>Make sure to turn color management
On in printer driver&apos;s settings</source>
        <translation>Schalten Sie das Farbmanagement
in den Druckertreiber-Einstellungen ein</translation>
    </message>
    <message>
        <source>Make sure to turn color management
Off in printer driver&apos;s settings</source>
        <translation>Schalten Sie das Farbmanagement
in den Druckertreiber-Einstellungen aus</translation>
    </message>
    <message>
        <source>Page size: %1</source>
        <translation>Seitenformat: %1</translation>
    </message>
    <message>
        <source>Profile matches selected media type</source>
        <translation>Das Profil passt zum gewählten Medientyp</translation>
    </message>
    <message>
        <source>Please select %1 media type</source>
        <translation>Bitte %1 Medientyp wählen</translation>
    </message>
    <message>
        <source>proper</source>
        <translation>den passenden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as</source>
        <translation>„%1“ als</translation>
    </message>
</context>
<context>
    <name>ov::app::CProbeWidget</name>
    <message>
        <source>Probe:</source>
        <translation>Messpunkt:</translation>
    </message>
    <message>
        <source>Raw value</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>Before (%)</source>
        <translation>Vorher (%)</translation>
    </message>
    <message>
        <source>After (%)</source>
        <translation>Nachher (%)</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfileInfo</name>
    <message>
        <source>No Embedded Profile</source>
        <translation>Kein eingebettetes Profil</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfilesChooser</name>
    <message>
        <source>Choose by profile</source>
        <translation>Nach Profil wählen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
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
        <translation>Eingebettet:</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Zugewiesen:</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Rendering Intent:</translation>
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
        <translation>Graustufen:</translation>
    </message>
    <message>
        <source>Proofer:</source>
        <translation>Proof:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Apply (%1)</source>
        <translation>Anwenden (%1)</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Using embedded</source>
        <translation>Eingebettetes wird verwendet</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
    <message>
        <source>Output Intent Applied</source>
        <translation>Output Intent angewendet</translation>
    </message>
    <message>
        <source>Embedded profile applied</source>
        <translation>Eingebettetes Profil angewendet</translation>
    </message>
    <message>
        <source>External profile applied</source>
        <translation>Externes Profil angewendet</translation>
    </message>
    <message>
        <source>No profile applied</source>
        <translation>Kein Profil angewendet</translation>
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
        <translation>Hilfslinienposition</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Tight Shuffle</source>
        <translation>Eng anordnen</translation>
    </message>
    <message>
        <source>Cut Shuffle</source>
        <translation>Schnittgerecht anordnen</translation>
    </message>
    <message>
        <source>Easy Cut Shuffle</source>
        <translation>Einfach schnittgerecht anordnen</translation>
    </message>
</context>
<context>
    <name>ov::app::CRebuildDlg</name>
    <message>
        <source>Choose job to rebuild:</source>
        <translation>Wiederherzustellenden Auftrag wählen:</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Time posted</source>
        <translation>Eingereicht</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Übertragen</translation>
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
        <translation>Warnung</translation>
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
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ov::app::CRollOfSettings</name>
    <message>
        <source>Open queuedeck</source>
        <translation>queuedeck öffnen</translation>
    </message>
    <message>
        <source>Name of the current layout</source>
        <translation>Name des aktuellen Layouts</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print current layout</source>
        <translation>Aktuelles Layout drucken</translation>
    </message>
    <message>
        <source>Job Name:</source>
        <translation>Auftragsname:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>To change printer or media parameters (paper size, borders, margins etc) please switch to non-template mode.</source>
        <translation>Um Drucker oder Medienparameter (Papierformat, Ränder, Stege usw.) zu ändern, verlassen Sie bitte den Vorlagenmodus.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>Die gewählten Einstellungen gehören zu keinem der installierten Drucker.</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perzeptiv</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Relativ farbmetrisch</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Absolute colorimetric</source>
        <translation>Absolut farbmetrisch</translation>
    </message>
</context>
<context>
    <name>ov::app::CRulerFiller</name>
    <message>
        <source>Click and drag to set layout of pages.</source>
        <translation>Klicken und ziehen, um die Anordnung der Seiten festzulegen.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSaveContourDlg</name>
    <message>
        <source>Save Contour</source>
        <translation>Kontur speichern</translation>
    </message>
    <message>
        <source>Save raster and contour as a PSD-file</source>
        <translation>Raster und Kontur als PSD-Datei speichern</translation>
    </message>
    <message>
        <source>Save contour only</source>
        <translation>Nur Kontur speichern</translation>
    </message>
    <message>
        <source>Choose folder..</source>
        <translation>Ordner wählen..</translation>
    </message>
    <message>
        <source>Choose folder to save a file</source>
        <translation>Ordner zum Speichern der Datei wählen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please enter the name of the file to save.</source>
        <translation>Bitte den Namen der zu speichernden Datei eingeben.</translation>
    </message>
    <message>
        <source>The contour could not be written to %1.</source>
        <translation>Die Kontur konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Das Bild konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CScaleProperties</name>
    <message>
        <source>Size and Position</source>
        <translation>Größe und Position</translation>
    </message>
    <message>
        <source>X Pos:</source>
        <translation>X-Pos.:</translation>
    </message>
    <message>
        <source>Y Pos:</source>
        <translation>Y-Pos.:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>H Scale:</source>
        <translation>H-Skalierung:</translation>
    </message>
    <message>
        <source>V Scale:</source>
        <translation>V-Skalierung:</translation>
    </message>
    <message>
        <source>Constrain Proportions</source>
        <translation>Proportionen beibehalten</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild ausgewählt</translation>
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
        <translation>Suchkriterien</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>&lt;Pattern&gt;</source>
        <translation>&lt;Muster&gt;</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsControls</name>
    <message>
        <source>Separations:</source>
        <translation>Separationen:</translation>
    </message>
    <message>
        <source>Exclude CMYK</source>
        <translation>CMYK ausschließen</translation>
    </message>
    <message>
        <source>Render preview at printer dpi</source>
        <translation>Vorschau in Druckerauflösung</translation>
    </message>
    <message>
        <source>Convert to Grayscale</source>
        <translation>In Graustufen umwandeln</translation>
    </message>
    <message>
        <source>Dot Gain:</source>
        <translation>Tonwertzunahme:</translation>
    </message>
    <message>
        <source>All rows as current</source>
        <translation>Alle Zeilen wie die aktuelle</translation>
    </message>
    <message>
        <source>Produce white undercolor</source>
        <translation>Weiß unterlegen</translation>
    </message>
    <message>
        <source> pts</source>
        <translation> Pt</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>White Color:</source>
        <translation>Weiße Farbe:</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>Unterfüllung:</translation>
    </message>
    <message>
        <source>Use recommended LPI and angle</source>
        <translation>Empfohlene LPI und Winkel verwenden</translation>
    </message>
    <message>
        <source>Mesh count:</source>
        <translation>Gewebefeinheit:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Save Separations Settings</source>
        <translation>Separationseinstellungen speichern</translation>
    </message>
    <message>
        <source>The separations settings could not be written to %1.</source>
        <translation>Die Separationseinstellungen konnten nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The separations settings could not be read from %1.</source>
        <translation>Die Separationseinstellungen konnten nicht aus %1 gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a whole separations settings document: only the screens before its fault were loaded.</source>
        <translation>%1 ist kein vollständiges Dokument mit Separationseinstellungen: nur die Raster vor seinem Fehler wurden geladen.</translation>
    </message>
    <message>
        <source>Choose Separations Settings</source>
        <translation>Separationseinstellungen wählen</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Separationen</translation>
    </message>
    <message>
        <source>The separations could not be placed on the layout.</source>
        <translation>Die Separationen konnten nicht ins Layout gesetzt werden.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsHRRegion</name>
    <message>
        <source>Analyzing separations..</source>
        <translation>Separationen werden analysiert..</translation>
    </message>
    <message>
        <source>Rendering high
resolution separations..</source>
        <translation>Separationen in hoher
Auflösung werden berechnet..</translation>
    </message>
    <message>
        <source>The separations of %1 need more memory than is free: they are not shown.</source>
        <translation>Die Separationen von %1 brauchen mehr Speicher, als frei ist: Sie werden nicht gezeigt.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsTableModel</name>
    <message>
        <source>Include</source>
        <translation>Einschließen</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowPointChooser</name>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowSlider</name>
    <message>
        <source>Use this slider to adjust the black
point of the source profiles.</source>
        <translation>Mit diesem Regler stellen Sie den Schwarzpunkt
der Quellprofile ein.</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Schattenpunkt</translation>
    </message>
</context>
<context>
    <name>ov::app::CSharpeningControls</name>
    <message>
        <source>Use Sharpening</source>
        <translation>Schärfen verwenden</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Stärke:</translation>
    </message>
</context>
<context>
    <name>ov::app::CShuffleSimpleDlg</name>
    <message>
        <source>Cut</source>
        <translation>Schnittgerecht</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Eng</translation>
    </message>
    <message>
        <source>Easy Cut</source>
        <translation>Einfach schnittgerecht</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällig anordnen</translation>
    </message>
    <message>
        <source>Shuffle algorithm</source>
        <translation>Anordnungsverfahren</translation>
    </message>
</context>
<context>
    <name>ov::app::CSizeSliderPopup</name>
    <message>
        <source>Size of icons</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Size of the icon</source>
        <translation>Größe des Symbols</translation>
    </message>
    <message>
        <source>Size of the font</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Icons:</source>
        <translation>Symbole:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
</context>
<context>
    <name>ov::app::CSmartCropPalette</name>
    <message>
        <source>Crop Palette</source>
        <translation>Zuschnittpalette</translation>
    </message>
    <message>
        <source>Photo sizes</source>
        <translation>Fotoformate</translation>
    </message>
    <message>
        <source>Keep size/aspect ratio</source>
        <translation>Größe/Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Keep size and aspect ratio of crop frame</source>
        <translation>Größe und Seitenverhältnis des Zuschnittrahmens beibehalten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
</context>
<context>
    <name>ov::app::CSmartCropWnd</name>
    <message>
        <source>Smart Crop</source>
        <translation>Intelligenter Zuschnitt</translation>
    </message>
</context>
<context>
    <name>ov::app::CStepAndRepeatProperties</name>
    <message>
        <source>Step and Repeat</source>
        <translation>Mehrfachnutzen</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Schritt:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Zwischenraum:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Wiederholen:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Half drop</source>
        <translation>Halb versetzt</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
    <message>
        <source>Step %1 time(s), Repeat %2 time(s)</source>
        <translation>Schritt %1 Mal, Wiederholung %2 Mal</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Kachelabstand</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Kachelgeometrie</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplateWidget</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Hintergrund hinzufügen...</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Hintergrund hinzufügen</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplatesWnd</name>
    <message>
        <source>Templates Editor</source>
        <translation>Vorlageneditor</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Can&apos;t read template %1</source>
        <translation>Die Vorlage %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Current template contains no frames! Add frames to template before saving it.</source>
        <translation>Die aktuelle Vorlage enthält keine Rahmen! Fügen Sie der Vorlage vor dem Speichern Rahmen hinzu.</translation>
    </message>
    <message>
        <source>Please provide the name for the template.</source>
        <translation>Bitte einen Namen für die Vorlage angeben.</translation>
    </message>
    <message>
        <source>Can&apos;t save template %1</source>
        <translation>Die Vorlage %1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>There is no space within the template to add new frame! Delete existing frames or reduce size of the frame to be added.</source>
        <translation>In der Vorlage ist kein Platz für einen neuen Rahmen! Löschen Sie vorhandene Rahmen oder verkleinern Sie den hinzuzufügenden Rahmen.</translation>
    </message>
    <message>
        <source>A template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Der Name einer Vorlage darf weder &quot;/&quot; noch ein Nullzeichen enthalten und nicht &quot;.&quot; oder &quot;..&quot; sein.</translation>
    </message>
    <message>
        <source>Can&apos;t read background picture %1</source>
        <translation>Das Hintergrundbild %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegion</name>
    <message>
        <source>Choose font</source>
        <translation>Schrift wählen</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegionAdvancedFeatures</name>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Schlagschatten</translation>
    </message>
    <message>
        <source>Set distance for shifting drop shadow in percent from base font size.</source>
        <translation>Abstand für den Versatz des Schlagschattens in Prozent der Grundschriftgröße festlegen.</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Font..</source>
        <translation>Schrift..</translation>
    </message>
    <message>
        <source>Advanced features..</source>
        <translation>Erweiterte Funktionen..</translation>
    </message>
    <message>
        <source>Advanced..</source>
        <translation>Erweitert..</translation>
    </message>
</context>
<context>
    <name>ov::app::CToneGraphFrame</name>
    <message>
        <source>Out: %1</source>
        <translation>Aus: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CTonesGradation</name>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>ov::app::CTransparencyProperties</name>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Deckend</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
    <message>
        <source>Opaque at %1 percent</source>
        <translation>Deckend zu %1 Prozent</translation>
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
        <translation>Wächst horizontal</translation>
    </message>
    <message>
        <source>Grows vertically</source>
        <translation>Wächst vertikal</translation>
    </message>
</context>
<context>
    <name>ov::app::CUpgraderDlg</name>
    <message>
        <source>Orvalestra Upgrader</source>
        <translation>Orvalestra-Aktualisierung</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Checking </source>
        <translation>Prüfe </translation>
    </message>
    <message>
        <source> for updates..</source>
        <translation> auf Aktualisierungen..</translation>
    </message>
    <message>
        <source>Sorry, there was an error contacting </source>
        <translation>Fehler beim Kontaktieren von </translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Error in parseXML: </source>
        <translation>Fehler in parseXML: </translation>
    </message>
    <message>
        <source>Could not fetch info on updates, try again later.</source>
        <translation>Informationen zu Aktualisierungen konnten nicht abgerufen werden, bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>You are already running the latest version!</source>
        <translation>Sie verwenden bereits die neueste Version!</translation>
    </message>
    <message>
        <source>Newer version found: </source>
        <translation>Neuere Version gefunden: </translation>
    </message>
    <message>
        <source>Requesting release notes: </source>
        <translation>Versionshinweise werden angefordert: </translation>
    </message>
    <message>
        <source>The release notes are not on a web server: the update is not offered.</source>
        <translation>Die Versionshinweise liegen nicht auf einem Webserver: Die Aktualisierung wird nicht angeboten.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Aktualisierung anwenden</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Lade Aktualisierung </translation>
    </message>
    <message>
        <source> update</source>
        <translation> herunter</translation>
    </message>
    <message>
        <source>Orvalestra will close and launch the upgrade installer automatically.</source>
        <translation>Orvalestra wird geschlossen und startet automatisch das Installationsprogramm der Aktualisierung.</translation>
    </message>
    <message>
        <source>The installer is not on a web server: it is not fetched.</source>
        <translation>Das Installationsprogramm liegt nicht auf einem Webserver: Es wird nicht geladen.</translation>
    </message>
    <message>
        <source>Saving temporary file to: </source>
        <translation>Temporäre Datei wird gespeichert unter: </translation>
    </message>
    <message>
        <source>Sorry, there was an error downloading from </source>
        <translation>Fehler beim Herunterladen von </translation>
    </message>
    <message>
        <source>The installer&apos;s signature could not be verified: it was deleted and not started.</source>
        <translation>Die Signatur des Installationsprogramms konnte nicht geprüft werden: Es wurde gelöscht und nicht gestartet.</translation>
    </message>
    <message>
        <source>There was an error (%1) launching downloaded file.</source>
        <translation>Beim Starten der heruntergeladenen Datei ist ein Fehler (%1) aufgetreten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ov::app::CWarningDoNotShowAgainDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>ov::app::CWideGamutControls</name>
    <message>
        <source>Global tint:</source>
        <translation>Globale Tönung:</translation>
    </message>
    <message>
        <source>Highlight tint:</source>
        <translation>Tönung der Lichter:</translation>
    </message>
    <message>
        <source>Shadow tint:</source>
        <translation>Tönung der Schatten:</translation>
    </message>
    <message>
        <source>Split tones</source>
        <translation>Teiltonung</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Zurücksetzen...</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Tönung:</translation>
    </message>
    <message>
        <source>Load Global Toning Settings</source>
        <translation>Globale Tönungseinstellungen laden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut data.</source>
        <translation>Die gewählte Datei enthält keine Daten für großen Farbumfang.</translation>
    </message>
    <message>
        <source>Save Global Toning Settings</source>
        <translation>Globale Tönungseinstellungen speichern</translation>
    </message>
    <message>
        <source>The global toning settings could not be saved to %1.</source>
        <translation>Die globalen Tönungseinstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Page</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällig anordnen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add Boundary</source>
        <translation>Begrenzung hinzufügen</translation>
    </message>
    <message>
        <source>Page %1 (%2, %3)</source>
        <translation>Seite %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Paste template</source>
        <translation>Vorlage einfügen</translation>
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
        <translation>Begrenzung</translation>
    </message>
    <message>
        <source>Template Background</source>
        <translation>Vorlagenhintergrund</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply border, remove background first, then apply border and background.</source>
        <translation>Dem aktuellen Bild ist ein Hintergrund zugewiesen, daher kann seine Größe nicht geändert werden. Um eine Bordüre anzuwenden, entfernen Sie zuerst den Hintergrund und wenden dann Bordüre und Hintergrund an.</translation>
    </message>
    <message>
        <source>Border could not be assigned to image with multiple step and repeats.
Assign border to single image.</source>
        <translation>Einem Bild mit mehreren Nutzen kann keine Bordüre zugewiesen werden.
Weisen Sie die Bordüre einem einzelnen Bild zu.</translation>
    </message>
    <message>
        <source>Border and image have different aspect ratios. Choose another border to assign.</source>
        <translation>Bordüre und Bild haben unterschiedliche Seitenverhältnisse. Wählen Sie eine andere Bordüre.</translation>
    </message>
    <message>
        <source>Contour could not be assigned to image with multiple step and repeats.
Assign contour to single image.</source>
        <translation>Einem Bild mit mehreren Nutzen kann keine Kontur zugewiesen werden.
Weisen Sie die Kontur einem einzelnen Bild zu.</translation>
    </message>
    <message>
        <source>SVG contour could not be assigned to image with multiple step and repeats.
Assign SVG contour to single image.</source>
        <translation>Einem Bild mit mehreren Nutzen kann keine SVG-Kontur zugewiesen werden.
Weisen Sie die SVG-Kontur einem einzelnen Bild zu.</translation>
    </message>
    <message>
        <source>, PDF-page </source>
        <translation>, PDF-Seite </translation>
    </message>
    <message>
        <source>, Separation </source>
        <translation>, Farbauszug </translation>
    </message>
    <message>
        <source>, background %1 x %2 @ %3, %4</source>
        <translation>, Hintergrund %1 x %2 @ %3, %4</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply crop, remove background first, then crop image and apply background.</source>
        <translation>Dem aktuellen Bild ist ein Hintergrund zugewiesen, daher kann seine Größe nicht geändert werden. Um zuzuschneiden, entfernen Sie zuerst den Hintergrund, schneiden dann das Bild zu und wenden den Hintergrund an.</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10RegionsScene</name>
    <message>
        <source>Embedded profile prompt</source>
        <translation>Eingebettetes Profil</translation>
    </message>
    <message>
        <source>Image contains embedded profile
%1.
Do you want to use it?</source>
        <translation>Das Bild enthält das eingebettete Profil
%1.
Möchten Sie es verwenden?</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Fit To Margins</source>
        <translation>An Ränder anpassen</translation>
    </message>
    <message>
        <source>Rotating of the separation may cause misalignment in dots. Are you sure?</source>
        <translation>Das Drehen des Farbauszugs kann die Rasterpunkte versetzen. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>The job could not be queued.</source>
        <translation>Der Auftrag konnte nicht in die Warteschlange gestellt werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Delete Images</source>
        <translation>Bilder löschen</translation>
    </message>
    <message>
        <source>Can&apos;t deploy template %1</source>
        <translation>Die Vorlage %1 kann nicht angewendet werden</translation>
    </message>
    <message>
        <source>Can&apos;t deploy linked template %1</source>
        <translation>Die verknüpfte Vorlage %1 kann nicht angewendet werden</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Window</name>
    <message>
        <source>Reading configuration..</source>
        <translation>Konfiguration wird gelesen..</translation>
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
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Undo/Redo</source>
        <translation>Rückgängig/Wiederholen</translation>
    </message>
    <message>
        <source>Borders Browser</source>
        <translation>Bordüren-Browser</translation>
    </message>
    <message>
        <source>Contours Browser</source>
        <translation>Konturen-Browser</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Save Layout Scheme...</source>
        <translation>Layoutschema speichern...</translation>
    </message>
    <message>
        <source>Launch queuedeck</source>
        <translation>queuedeck starten</translation>
    </message>
    <message>
        <source>Listen...</source>
        <translation>Überwachen...</translation>
    </message>
    <message>
        <source>Save Snapshot...</source>
        <translation>Schnappschuss speichern...</translation>
    </message>
    <message>
        <source>Load Snapshot...</source>
        <translation>Schnappschuss laden...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Nach Aktualisierungen suchen...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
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
        <translation>Doppelseiten</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonwerte</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Farbstich</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Narrow/Wide gamut</source>
        <translation>Kleiner/großer Farbumfang</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Begrenzung</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vollfläche</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Galeriekante</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <source>Save Color Correction Data...</source>
        <translation>Farbkorrekturdaten speichern...</translation>
    </message>
    <message>
        <source>Load Color Correction Data...</source>
        <translation>Farbkorrekturdaten laden...</translation>
    </message>
    <message>
        <source>Reset Window Positions</source>
        <translation>Fensterpositionen zurücksetzen</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Download Additional Content...</source>
        <translation>Zusätzliche Inhalte herunterladen...</translation>
    </message>
    <message>
        <source>Add Browser</source>
        <translation>Browser hinzufügen</translation>
    </message>
    <message>
        <source>Remote support client...</source>
        <translation>Fernwartungs-Client...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Korrekturen</translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation>&amp;Vorlagen...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Seitenanordnung</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Size and Position Controls</source>
        <translation>Größen- und Positionsregler</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Dockable</source>
        <translation>Andockbar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Load Default Color Correction Data...</source>
        <translation>Standard-Farbkorrekturdaten laden...</translation>
    </message>
    <message>
        <source>Couldn&apos;t listen to %1: %2</source>
        <translation>%1 konnte nicht überwacht werden: %2</translation>
    </message>
    <message>
        <source>Could not create ./ClrCorrect folder.</source>
        <translation>Der Ordner ./ClrCorrect konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Save Color Correction Data</source>
        <translation>Farbkorrekturdaten speichern</translation>
    </message>
    <message>
        <source>Load Color Correction Data</source>
        <translation>Farbkorrekturdaten laden</translation>
    </message>
    <message>
        <source>%1 client...</source>
        <translation>%1-Client...</translation>
    </message>
    <message>
        <source>About Orvalestra</source>
        <translation>Über Orvalestra</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;%1&lt;/b&gt; build %2 (%3)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;, Build %2 (%3)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configuration error. No installed printers found.</source>
        <translation>Konfigurationsfehler. Keine installierten Drucker gefunden.</translation>
    </message>
    <message>
        <source>Polling the driver...</source>
        <translation>Treiber wird abgefragt...</translation>
    </message>
    <message>
        <source>Gathering local profiles...</source>
        <translation>Lokale Profile werden gesammelt...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;Check for illegal characters in the file&apos;s name or path.&lt;/p&gt;&lt;p&gt;Check that zip compression was not enabled when the file was saved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fehler: Die Datei %1 konnte nicht geöffnet werden.&lt;/p&gt;&lt;p&gt;Prüfen Sie Dateiname und Pfad auf unzulässige Zeichen.&lt;/p&gt;&lt;p&gt;Prüfen Sie, dass beim Speichern der Datei keine ZIP-Komprimierung aktiviert war.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not save the color correction data to %1.</source>
        <translation>Die Farbkorrekturdaten konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 holds no color correction data that could be read.</source>
        <translation>%1 enthält keine lesbaren Farbkorrekturdaten.</translation>
    </message>
    <message>
        <source>Could not create ./layouts folder.</source>
        <translation>Der Ordner ./layouts konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Layout speichern</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fehler: Die Datei %1 konnte nicht geöffnet werden.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ov::app::DisplayTexts</name>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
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
        <translation>Diese Bilder sind größer als eine Seite dieses Druckers: %1. Sie stehen oben links auf der ersten Seite und werden nur teilweise gedruckt.</translation>
    </message>
</context>
<context>
    <name>ov::app::PrinterState</name>
    <message>
        <source>Error: couldn&apos;t contact %1, %2</source>
        <translation>Fehler: %1 ist nicht erreichbar, %2</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Fehler: Der Druckertreiber kann nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver. %1</source>
        <translation>Fehler: Der Druckertreiber kann nicht abgefragt werden. %1</translation>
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
        <translation>Auftrag %1 wurde nicht auf %2 gedruckt: %3</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Druck fehlgeschlagen</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>The job has printed to %1.</source>
        <translation>Der Auftrag wurde auf %1 gedruckt.</translation>
    </message>
    <message>
        <source>The job has printed to a file in %1.</source>
        <translation>Der Auftrag wurde in eine Datei in %1 gedruckt.</translation>
    </message>
</context>
<context>
    <name>ov::qt::ColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Custom color %1</source>
        <translation>Benutzerdefinierte Farbe %1</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Weitere...</translation>
    </message>
</context>
</TS>
