<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CCorrectionsHR</name>
    <message>
        <source>Corrections</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Haute résolution</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Détourage</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Séparations</translation>
    </message>
    <message>
        <source>%1 has no pixels to correct.</source>
        <translation>%1 n&apos;a aucun pixel à corriger.</translation>
    </message>
    <message>
        <source>There is no room for the full-resolution pixels of %1, neither in memory nor in the work folder.</source>
        <translation>Il n&apos;y a de place pour les pixels en pleine résolution de %1 ni en mémoire ni dans le dossier de travail.</translation>
    </message>
    <message>
        <source>The full-resolution pixels of %1 could not be read.</source>
        <translation>Impossible de lire les pixels en pleine résolution de %1.</translation>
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
        <translation>Saisissez des dimensions correctes</translation>
    </message>
    <message>
        <source>Please enter correct </source>
        <translation>Veuillez saisir une valeur correcte de </translation>
    </message>
    <message>
        <source>width and height.</source>
        <translation>largeur et hauteur.</translation>
    </message>
    <message>
        <source>width.</source>
        <translation>largeur.</translation>
    </message>
    <message>
        <source>height.</source>
        <translation>hauteur.</translation>
    </message>
    <message>
        <source>Size is too big</source>
        <translation>Format trop grand</translation>
    </message>
    <message>
        <source>Chosen size is bigger than maximum printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>Le format choisi dépasse la zone imprimable maximale de l&apos;imprimante actuelle (%1 %2 sur %3 %4)</translation>
    </message>
    <message>
        <source>Size is too small</source>
        <translation>Format trop petit</translation>
    </message>
    <message>
        <source>Chosen size is smaller than minimal printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>Le format choisi est inférieur à la zone imprimable minimale de l&apos;imprimante actuelle (%1 %2 sur %3 %4)</translation>
    </message>
</context>
<context>
    <name>CLatexMediaCatalog</name>
    <message>
        <source>Substrate </source>
        <translation>Support </translation>
    </message>
</context>
<context>
    <name>CLayoutsChooser</name>
    <message>
        <source>As is</source>
        <translation>Tel quel</translation>
    </message>
    <message>
        <source>Images opened as is</source>
        <translation>Les images sont ouvertes telles quelles</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Pivoter pour ajuster</translation>
    </message>
    <message>
        <source>Orvalestra will try to place images trying to rotate them if necessary</source>
        <translation>Orvalestra tentera de placer les images en les faisant pivoter si nécessaire</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Ajuster à la taille</translation>
    </message>
    <message>
        <source>Images opened in proof sheet grid</source>
        <translation>Les images sont ouvertes en grille de planche contact</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen template</source>
        <translation>Les images sont ouvertes selon le modèle choisi</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Modèle lié</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen link of templates</source>
        <translation>Les images sont ouvertes selon la liaison de modèles choisie</translation>
    </message>
    <message>
        <source>Orvalestra will place images trying to rotate them if necessary</source>
        <translation>Orvalestra placera les images en les faisant pivoter si nécessaire</translation>
    </message>
</context>
<context>
    <name>CPageNumberLabel</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>CQueryWorker</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error: couldn&apos;t contact printer driver, %1</source>
        <translation>Erreur : impossible de contacter le pilote d&apos;imprimante, %1</translation>
    </message>
    <message>
        <source>Error: can&apos;t get data from the printer driver, %1</source>
        <translation>Erreur : impossible d&apos;obtenir les données du pilote d&apos;imprimante, %1</translation>
    </message>
    <message>
        <source>it ended without writing an answer</source>
        <translation>il s&apos;est terminé sans écrire de réponse</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Erreur : impossible d&apos;interroger le pilote d&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>CRebuildDlg</name>
    <message>
        <source>Could not resolve printer host name.</source>
        <translation>Impossible de résoudre le nom d&apos;hôte de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect socket trying communicate with remote host</source>
        <translation>Impossible de connecter le socket pour communiquer avec l&apos;hôte distant</translation>
    </message>
</context>
<context>
    <name>CRollOfSettings</name>
    <message>
        <source>No printer profile selected:</source>
        <translation>Aucun profil d&apos;imprimante sélectionné :</translation>
    </message>
    <message>
        <source>Printer profile:</source>
        <translation>Profil d&apos;imprimante :</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Pages à imprimer :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Défini dans le pilote</translation>
    </message>
    <message>
        <source>Sheet paper</source>
        <translation>Papier en feuilles</translation>
    </message>
    <message>
        <source>Roll paper</source>
        <translation>Papier en rouleau</translation>
    </message>
    <message>
        <source>, autocut</source>
        <translation>, coupe automatique</translation>
    </message>
    <message>
        <source>, honoring inked area</source>
        <translation>, selon la zone encrée</translation>
    </message>
</context>
<context>
    <name>Cv10Region</name>
    <message>
        <source>Scale</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Géométrie de la mosaïque</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Espacement de la mosaïque</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Copy template</source>
        <translation>Copier le modèle</translation>
    </message>
    <message>
        <source>Copy boundary</source>
        <translation>Copier la limite</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ungroup Template</source>
        <translation>Dissocier le modèle</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Fit Proportionally</source>
        <translation>Ajuster proportionnellement</translation>
    </message>
    <message>
        <source>Fill Non-Proportionally</source>
        <translation>Remplir sans proportions</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalement</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Add boundary...</source>
        <translation>Ajouter une limite...</translation>
    </message>
    <message>
        <source>Reject border</source>
        <translation>Retirer la bordure</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Retirer le fond</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Ajouter un fond</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Bords galerie</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Dominante</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogrammes</translation>
    </message>
    <message>
        <source>Narrow/Wide Gamut</source>
        <translation>Gamut réduit/étendu</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>High Res with Zoom in/out</source>
        <translation>Haute résolution avec zoom</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Détourage</translation>
    </message>
    <message>
        <source>Generate Separations</source>
        <translation>Générer les séparations</translation>
    </message>
    <message>
        <source>Bring To Top</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Push To Bottom</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
</context>
<context>
    <name>Cv10RegionsScene</name>
    <message>
        <source>Pages: %1 total</source>
        <translation>Pages : %1 au total</translation>
    </message>
    <message numerus="yes">
        <source>s</source>
        <comment>ending of &quot;column&quot; and &quot;row&quot; after a count; &quot;-&quot; for none</comment>
        <translation>
            <numerusform>-</numerusform>
            <numerusform>s</numerusform>
        </translation>
    </message>
    <message>
        <source> - %1 column%2, %3 row%4</source>
        <translation> - %1 colonne%2, %3 ligne%4</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <translation>Impression de %1</translation>
    </message>
    <message>
        <source>Sending job to the queue..</source>
        <translation>Envoi du travail dans la file..</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Le document %1 est introuvable.</translation>
    </message>
    <message>
        <source>No program was found to open %1.</source>
        <translation>Aucun programme n&apos;a été trouvé pour ouvrir %1.</translation>
    </message>
</context>
<context>
    <name>PrinterTable</name>
    <message>
        <source>Error: couldn&apos;t open %1 file. Make sure to launch an OVSetup application and install at least one printer.</source>
        <translation>Erreur : impossible d&apos;ouvrir le fichier %1. Lancez l&apos;application OVSetup et installez au moins une imprimante.</translation>
    </message>
    <message>
        <source>Error: get_conf() -- improper configuration file entry</source>
        <translation>Erreur : get_conf() -- entrée incorrecte dans le fichier de configuration</translation>
    </message>
    <message>
        <source>Error: there are no printers installed.</source>
        <translation>Erreur : aucune imprimante n&apos;est installée.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Perceptual</source>
        <translation>Perceptif</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Colorimétrie relative</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Absolute Colorimetric</source>
        <translation>Colorimétrie absolue</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>, %1 copies</translation>
    </message>
    <message>
        <source>, Print to file</source>
        <translation>, Impression dans un fichier</translation>
    </message>
    <message>
        <source>, Ink limit %1</source>
        <translation>, Limite d&apos;encre %1</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>Downloading borders</source>
        <translation>Téléchargement des bordures</translation>
    </message>
    <message>
        <source>The &quot;Borders&quot; folder is empty. Would you like to download
the sample borders from Orvalestra web-site?</source>
        <translation>Le dossier « Borders » est vide. Voulez-vous télécharger
les bordures d&apos;exemple depuis le site web d&apos;Orvalestra ?</translation>
    </message>
    <message>
        <source>Downloading shapes</source>
        <translation>Téléchargement des formes</translation>
    </message>
    <message>
        <source>The &quot;Shapes&quot; folder is empty. Would you like to download
the sample shapes from Orvalestra web-site?</source>
        <translation>Le dossier « Shapes » est vide. Voulez-vous télécharger
les formes d&apos;exemple depuis le site web d&apos;Orvalestra ?</translation>
    </message>
    <message>
        <source>Downloading cutting images</source>
        <translation>Téléchargement des images de découpe</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Printer Profile</source>
        <translation>Profil d&apos;imprimante</translation>
    </message>
    <message>
        <source>Layout Settings</source>
        <translation>Paramètres de mise en page</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Propriétés de l&apos;image</translation>
    </message>
    <message>
        <source>Size and Position</source>
        <translation>Taille et position</translation>
    </message>
    <message>
        <source>Input Profiles</source>
        <translation>Profils d&apos;entrée</translation>
    </message>
    <message>
        <source>Step and Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Point d&apos;ombre</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration d&apos;impression</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Cutter Settings</source>
        <translation>Paramètres du plotter de découpe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>L&apos;instantané n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Enregistrer l&apos;instantané</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>Les paramètres choisis n&apos;appartiennent à aucune des imprimantes installées.</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Charger un instantané</translation>
    </message>
    <message>
        <source>Click on the circle for all colors</source>
        <translation>Cliquez sur le cercle pour toutes les couleurs</translation>
    </message>
    <message>
        <source>Click on the circle for pastel colors</source>
        <translation>Cliquez sur le cercle pour les couleurs pastel</translation>
    </message>
    <message>
        <source>To fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>at 25%</source>
        <translation>à 25%</translation>
    </message>
    <message>
        <source>at 50%</source>
        <translation>à 50%</translation>
    </message>
    <message>
        <source>at 100%</source>
        <translation>à 100%</translation>
    </message>
</context>
<context>
    <name>RebuildJob</name>
    <message>
        <source>Couldn&apos;t parse job file</source>
        <translation>Impossible d&apos;analyser le fichier du travail</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild region. File %1 is missing.</source>
        <translation>Impossible de reconstruire la zone. Le fichier %1 est introuvable.</translation>
    </message>
    <message>
        <source>Profile %1 is missing. Could not rebuild region</source>
        <translation>Le profil %1 est introuvable. Impossible de reconstruire la zone</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddBackgroundDlg</name>
    <message>
        <source>Add Background</source>
        <translation>Ajouter un fond</translation>
    </message>
    <message>
        <source>Background type:</source>
        <translation>Type de fond :</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Bords galerie</translation>
    </message>
    <message>
        <source>Distance From Image Edge:</source>
        <translation>Distance au bord de l&apos;image :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Symétrique</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Frame and Solid Fill Parameters:</source>
        <translation>Paramètres du cadre et de l&apos;aplat :</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Frame Thickness:</source>
        <translation>Épaisseur du cadre :</translation>
    </message>
    <message>
        <source>Matte Color:</source>
        <translation>Couleur du passe-partout :</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Image Parameters:</source>
        <translation>Paramètres de l&apos;image :</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Image...</translation>
    </message>
    <message>
        <source>Choose image to use as a background.</source>
        <translation>Choisissez l&apos;image à utiliser comme fond.</translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation>Recadrage :</translation>
    </message>
    <message>
        <source>Crop mode for background image.</source>
        <translation>Mode de recadrage de l&apos;image de fond.</translation>
    </message>
    <message>
        <source>Defines how the background image will be cropped or scaled to fit into the provided area.</source>
        <translation>Définit comment l&apos;image de fond est recadrée ou mise à l&apos;échelle pour tenir dans la zone prévue.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Recadrer et zoomer</translation>
    </message>
    <message>
        <source>Accomodate without crop</source>
        <translation>Ajuster sans recadrer</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Open Background File</source>
        <translation>Ouvrir le fichier de fond</translation>
    </message>
    <message>
        <source>All supported images (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</source>
        <translation>Toutes les images prises en charge (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Please choose file to use as a background image</source>
        <translation>Veuillez choisir le fichier à utiliser comme image de fond</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddBoundaryAreaDlg</name>
    <message>
        <source>Add Boundary</source>
        <translation>Ajouter une limite</translation>
    </message>
    <message>
        <source>Boundary fill:</source>
        <translation>Remplissage de la limite :</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Boundary dimensions</source>
        <translation>Dimensions de la limite</translation>
    </message>
    <message>
        <source>Define by size:</source>
        <translation>Définir par la taille :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Define from image edge:</source>
        <translation>Définir depuis le bord de l&apos;image :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Symétrique</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Boundary color:</source>
        <translation>Couleur de la limite :</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Please provide dimensions of the boundary area.</source>
        <translation>Veuillez indiquer les dimensions de la zone de limite.</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddFavProfileDlg</name>
    <message>
        <source>Add profile to Favorites</source>
        <translation>Ajouter le profil aux favoris</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Surnom :</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <source>Media name:</source>
        <translation>Nom du support :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Media feed:</source>
        <translation>Alimentation du support :</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvPDFProfilesSettings</name>
    <message>
        <source>Profiles for PDF images:</source>
        <translation>Profils des images PDF :</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>CMYK:</source>
        <translation>CMJN :</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Niveaux de gris :</translation>
    </message>
    <message>
        <source>Apply OutPut Intent Action</source>
        <translation>Appliquer l&apos;intention de sortie (Output Intent)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvProfilesSettings</name>
    <message>
        <source>Grayscale setup:</source>
        <translation>Réglage des niveaux de gris :</translation>
    </message>
    <message>
        <source>Colorize profile:</source>
        <translation>Profil de colorisation :</translation>
    </message>
    <message>
        <source>Simulation setup:</source>
        <translation>Réglage de simulation :</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Mode de rendu :</translation>
    </message>
    <message>
        <source>Embedded profile action:</source>
        <translation>Action pour le profil incorporé :</translation>
    </message>
    <message>
        <source>Missing profiles/untagged TIF, JPG and PSD images:</source>
        <translation>Profils absents/images TIF, JPG et PSD sans profil :</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>CMYK:</source>
        <translation>CMJN :</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Niveaux de gris :</translation>
    </message>
</context>
<context>
    <name>ov::app::CAlignToolButton</name>
    <message>
        <source>Click and drag to align selected images.</source>
        <translation>Cliquez et faites glisser pour aligner les images sélectionnées.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Select more than one region, then choose an alignment option to align them to the first one selected.</source>
        <translation>Sélectionnez plusieurs zones, puis choisissez une option d&apos;alignement pour les aligner sur la première sélectionnée.</translation>
    </message>
</context>
<context>
    <name>ov::app::CAnnotationChooser</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer :</translation>
    </message>
    <message>
        <source> name</source>
        <translation> nom</translation>
    </message>
    <message>
        <source>, extension</source>
        <translation>, extension</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source> date</source>
        <translation> date</translation>
    </message>
    <message>
        <source> and time</source>
        <translation> et heure</translation>
    </message>
    <message>
        <source>Print annotation</source>
        <translation>Imprimer l&apos;annotation</translation>
    </message>
    <message>
        <source>Print name</source>
        <translation>Imprimer le nom</translation>
    </message>
    <message>
        <source>Print date</source>
        <translation>Imprimer la date</translation>
    </message>
    <message>
        <source>and extension</source>
        <translation>et l&apos;extension</translation>
    </message>
    <message>
        <source>and time</source>
        <translation>et l&apos;heure</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
</context>
<context>
    <name>ov::app::CCastControls</name>
    <message>
        <source>Color Selection</source>
        <translation>Sélection de couleur</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Correction des couleurs</translation>
    </message>
    <message>
        <source>Color Saturation</source>
        <translation>Saturation des couleurs</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseOSPrinterDlg</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier :</translation>
    </message>
    <message>
        <source>Media type:</source>
        <translation>Type de support :</translation>
    </message>
    <message>
        <source>Tray:</source>
        <translation>Bac :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 ppp</translation>
    </message>
    <message>
        <source>%1 × %2 dpi</source>
        <translation>%1 × %2 ppp</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
</context>
<context>
    <name>ov::app::CChoosePayloadPage</name>
    <message>
        <source>Choose additional content to download:</source>
        <translation>Choisissez le contenu supplémentaire à télécharger :</translation>
    </message>
    <message>
        <source>Cutting Images</source>
        <translation>Images de découpe</translation>
    </message>
    <message>
        <source>Sample images for Kerfane feature will be downloaded to:</source>
        <translation>Les images d&apos;exemple de la fonction Kerfane seront téléchargées dans :</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseProfileByFav</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseProfileByName</name>
    <message>
        <source>Ink:</source>
        <translation>Encre :</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hybride</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marque :</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Display Lighting:</source>
        <translation>Éclairage de visualisation :</translation>
    </message>
    <message>
        <source>Idle..</source>
        <translation>Inactif..</translation>
    </message>
    <message>
        <source>Download and Apply</source>
        <translation>Télécharger et appliquer</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Profile Sorbin is offline and will not be able to download profiles or update the index file.</source>
        <translation>Profile Sorbin est hors ligne et ne pourra ni télécharger de profils ni mettre à jour le fichier d&apos;index.</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>Aucun serveur de contenu n&apos;est configuré pour cette installation.</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>%1 sur %2 téléchargés</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Connexion..</translation>
    </message>
    <message>
        <source>Could not login: %1</source>
        <translation>Connexion impossible : %1</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>Acquiring list of contents at %1.</source>
        <translation>Récupération de la liste des contenus sur %1.</translation>
    </message>
    <message>
        <source>Could not get list of indices: %1</source>
        <translation>Impossible d&apos;obtenir la liste des index : %1</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Liste des index obtenue..</translation>
    </message>
    <message>
        <source>No index found online for current printer.</source>
        <translation>Aucun index en ligne trouvé pour l&apos;imprimante actuelle.</translation>
    </message>
    <message>
        <source>Index file for %1 is up to date.</source>
        <translation>Le fichier d&apos;index de %1 est à jour.</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Téléchargement de %1...</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Téléchargement de %1 annulé.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 téléchargé.</translation>
    </message>
    <message>
        <source>Can not connect to the internet. Profile Sorbin will not be able to download profiles or update the index file.</source>
        <translation>Connexion à Internet impossible. Profile Sorbin ne pourra ni télécharger de profils ni mettre à jour le fichier d&apos;index.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Indices were parsed for %1 profiles..</source>
        <translation>Index analysés pour %1 profils..</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Mixed (warm)</source>
        <translation>Mixte (chaud)</translation>
    </message>
    <message>
        <source>Mixed (cool)</source>
        <translation>Mixte (froid)</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstène</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>Aucun fichier de profil à télécharger.</translation>
    </message>
    <message>
        <source>Profile Sorbin</source>
        <translation>Profile Sorbin</translation>
    </message>
    <message>
        <source>Profile Sorbin is turned off. Turn it on in Preferences and try again. You must be connected to the internet for this feature to work.</source>
        <translation>Profile Sorbin est désactivé. Activez-le dans les Préférences et réessayez. Cette fonction nécessite une connexion à Internet.</translation>
    </message>
    <message>
        <source>The chosen profile does not exist locally and will be downloaded.</source>
        <translation>Le profil choisi n&apos;existe pas localement et sera téléchargé.</translation>
    </message>
</context>
<context>
    <name>ov::app::CCommonControls</name>
    <message>
        <source>Set Zoom</source>
        <translation>Définir le zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Tone/Gradation</source>
        <translation>Tons/gradation</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Dominante</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogrammes</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Outils :</translation>
    </message>
</context>
<context>
    <name>ov::app::CConsolePDFWindow</name>
    <message>
        <source>PDF Browser</source>
        <translation>Navigateur PDF</translation>
    </message>
    <message>
        <source>High resolution preview:</source>
        <translation>Aperçu haute résolution :</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2.</source>
        <translation>Impossible d&apos;ouvrir %1 : %2.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
</context>
<context>
    <name>ov::app::CContouringControls</name>
    <message>
        <source>Contour:</source>
        <translation>Contour :</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Enveloppe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Min. Diameter</source>
        <translation>Diamètre min.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Encoche</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avancé :</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Exclude Interiors</source>
        <translation>Exclure les intérieurs</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Détails :</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>Contour Correction Tools:</source>
        <translation>Outils de correction du contour :</translation>
    </message>
    <message>
        <source>Drawing Tool</source>
        <translation>Outil de dessin</translation>
    </message>
    <message>
        <source>Marquee Fill Tool</source>
        <translation>Outil de remplissage par rectangle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Contour Selection Tools:</source>
        <translation>Outils de sélection du contour :</translation>
    </message>
    <message>
        <source>Contour Selection Tool</source>
        <translation>Outil de sélection de contour</translation>
    </message>
    <message>
        <source>Reject Contour</source>
        <translation>Rejeter le contour</translation>
    </message>
    <message>
        <source>Revert Contour</source>
        <translation>Rétablir le contour</translation>
    </message>
    <message>
        <source>Contour Cut Control:</source>
        <translation>Contrôle de la découpe du contour :</translation>
    </message>
    <message>
        <source> tenths of mm</source>
        <translation> dixièmes de mm</translation>
    </message>
    <message>
        <source>Kiss Cut</source>
        <translation>Mi-chair</translation>
    </message>
    <message>
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Taille des ponts, en dixièmes de millimètre. La valeur par défaut est de 3 dixièmes de mm. Zéro correspond à « Mi-chair ».</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Espacement des ponts :</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Force :</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Taille des ponts :</translation>
    </message>
    <message>
        <source>The contours cannot be traced: %1</source>
        <translation>Impossible de tracer les contours : %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CContouringHRRegion</name>
    <message>
        <source>Reject Selected Contours</source>
        <translation>Rejeter les contours sélectionnés</translation>
    </message>
    <message>
        <source>Revert Rejected Contours</source>
        <translation>Rétablir les contours rejetés</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsControls</name>
    <message>
        <source>Toolset</source>
        <translation>Jeu d&apos;outils</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsHR</name>
    <message>
        <source>Image After</source>
        <translation>Image après</translation>
    </message>
    <message>
        <source>Narrow Gamut</source>
        <translation>Gamut réduit</translation>
    </message>
    <message>
        <source>Wide Gamut</source>
        <translation>Gamut étendu</translation>
    </message>
    <message>
        <source>Include Printer Profile</source>
        <translation>Inclure le profil d&apos;imprimante</translation>
    </message>
    <message>
        <source>Gathering high
resolution data..</source>
        <translation>Collecte des données
haute résolution..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The picture&apos;s colours cannot be shown: %1</source>
        <translation>Impossible d&apos;afficher les couleurs de l&apos;image : %1</translation>
    </message>
    <message>
        <source>Image Before</source>
        <translation>Image avant</translation>
    </message>
    <message>
        <source>Source Image</source>
        <translation>Image source</translation>
    </message>
</context>
<context>
    <name>ov::app::CCropMarksChooser</name>
    <message>
        <source>Print crop marks</source>
        <translation>Imprimer les traits de coupe</translation>
    </message>
    <message>
        <source>Size and shape:</source>
        <translation>Taille et forme :</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Épaisseur :</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Cut:</source>
        <translation>Coupe :</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Symétrique</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Side:</source>
        <translation>Côté :</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Croisé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>ov::app::CCustomSizeDlg</name>
    <message>
        <source>Custom size</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>Page sizes:</source>
        <translation>Formats de page :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ov::app::CCutterParamsPopup</name>
    <message>
        <source>Cutter Settings</source>
        <translation>Paramètres du plotter de découpe</translation>
    </message>
    <message>
        <source>Cutter Specific</source>
        <translation>Spécifique au plotter de découpe</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>IP-address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>&lt;IP-address&gt;</source>
        <translation>&lt;Adresse IP&gt;</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
</context>
<context>
    <name>ov::app::CCutterSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source> tenths of mm</source>
        <translation> dixièmes de mm</translation>
    </message>
    <message>
        <source>Kiss Cut</source>
        <translation>Mi-chair</translation>
    </message>
    <message>
        <source>Kerfane!:</source>
        <translation>Kerfane! :</translation>
    </message>
    <message>
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Taille des ponts, en dixièmes de millimètre. La valeur par défaut est de 3 dixièmes de mm. Zéro correspond à « Mi-chair ».</translation>
    </message>
    <message>
        <source>Image Protection</source>
        <translation>Protection de l&apos;image</translation>
    </message>
    <message>
        <source>Blind Cutting (skip printing)</source>
        <translation>Découpe seule (sans impression)</translation>
    </message>
    <message>
        <source>Cut Both Boundaries and Contours</source>
        <translation>Découper les limites et les contours</translation>
    </message>
    <message>
        <source>No Sorting</source>
        <translation>Sans tri</translation>
    </message>
    <message>
        <source>Cutter Hardware Settings</source>
        <translation>Paramètres matériels du plotter de découpe</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Extension :</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Espacement des ponts :</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Taille des ponts :</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Découpe </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>ov::app::CDownloadAndRun</name>
    <message>
        <source>Download in progress...</source>
        <translation>Téléchargement en cours...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
</context>
<context>
    <name>ov::app::CFitToMarginsDlg</name>
    <message>
        <source>Fit to Margins</source>
        <translation>Ajuster aux marges</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontale :</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Verticale :</translation>
    </message>
    <message>
        <source>Invalid margins</source>
        <translation>Marges non valides</translation>
    </message>
    <message>
        <source>Please enter valid margins.
Minimum horizontal margin is %L1 %2, vertical is %L3 %4</source>
        <translation>Saisissez des marges valides.
La marge horizontale minimale est de %L1 %2, la verticale de %L3 %4</translation>
    </message>
</context>
<context>
    <name>ov::app::CFrameWidget</name>
    <message>
        <source>No border</source>
        <translation>Aucune bordure</translation>
    </message>
    <message>
        <source>No borders were found with such aspect ratio.</source>
        <translation>Aucune bordure trouvée avec ce rapport d&apos;aspect.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Ajouter un cadre</translation>
    </message>
    <message>
        <source>Remove Frame</source>
        <translation>Retirer le cadre</translation>
    </message>
    <message>
        <source>Add background...</source>
        <translation>Ajouter un fond...</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Group Color</source>
        <translation>Couleur du groupe</translation>
    </message>
    <message>
        <source>Add/Remove frame:</source>
        <translation>Ajouter/retirer un cadre :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Gutter X:</source>
        <translation>Espace X :</translation>
    </message>
    <message>
        <source>Gutter Y:</source>
        <translation>Espace Y :</translation>
    </message>
    <message>
        <source>Edit frame:</source>
        <translation>Modifier le cadre :</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Contents mode:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>Contents rotate:</source>
        <translation>Rotation :</translation>
    </message>
    <message>
        <source>Crop and Zoom</source>
        <translation>Recadrer et zoomer</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Ajuster à la taille</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>No rotate</source>
        <translation>Sans rotation</translation>
    </message>
    <message>
        <source>Rotate 90° CW</source>
        <translation>Pivoter de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Pivoter de 180°</translation>
    </message>
    <message>
        <source>Rotate 90° CCW</source>
        <translation>Pivoter de 90° dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Groupes :</translation>
    </message>
    <message>
        <source>Same image for all frames</source>
        <translation>Même image dans chaque cadre</translation>
    </message>
    <message>
        <source>Unique images for all frames</source>
        <translation>Une image par cadre</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No borders were found with the same aspect ratio as current frame</source>
        <translation>Aucune bordure trouvée avec le même rapport d&apos;aspect que le cadre actuel</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Retirer le fond</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Ajouter un fond...</translation>
    </message>
</context>
<context>
    <name>ov::app::CFtpProfileLoader</name>
    <message>
        <source>Downloading profile</source>
        <translation>Téléchargement du profil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>Aucun serveur de contenu n&apos;est configuré pour cette installation.</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>Aucun fichier de profil à télécharger.</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Connexion..</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Liste des index obtenue..</translation>
    </message>
    <message>
        <source>Download incomplete. Please try again.</source>
        <translation>Téléchargement incomplet. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Downloaded.</source>
        <translation>Téléchargé.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server.</source>
        <translation>Connexion au serveur FTP impossible.</translation>
    </message>
    <message>
        <source>Unable to save the file: %1.</source>
        <translation>Impossible d&apos;enregistrer le fichier : %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>%1 sur %2 téléchargés</translation>
    </message>
</context>
<context>
    <name>ov::app::CGeneralPreferences</name>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Use thumbnails from Images&apos; pane</source>
        <translation>Utiliser les vignettes du volet Images</translation>
    </message>
    <message>
        <source>Use alpha channels in PSD-files</source>
        <translation>Utiliser les couches alpha des fichiers PSD</translation>
    </message>
    <message>
        <source>Set Profiles Sorbin offline</source>
        <translation>Utiliser Profiles Sorbin hors ligne</translation>
    </message>
    <message>
        <source>Lock zoom while adding pages</source>
        <translation>Verrouiller le zoom lors de l&apos;ajout de pages</translation>
    </message>
    <message>
        <source>Enable Templates for V.O.K.</source>
        <translation>Activer les modèles pour V.O.K.</translation>
    </message>
    <message>
        <source>Clear canvas after submitting job to print</source>
        <translation>Vider la zone de travail après l&apos;envoi du travail à l&apos;impression</translation>
    </message>
    <message>
        <source>Remove all opened images and additional pages after submitting job to the queuedeck</source>
        <translation>Retirer toutes les images ouvertes et les pages supplémentaires après l&apos;envoi du travail à queuedeck</translation>
    </message>
    <message>
        <source>Use printer compensation</source>
        <translation>Utiliser la compensation de l&apos;imprimante</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Changement de langue</translation>
    </message>
    <message>
        <source>Please restart Orvalestra applications for changes to take place.</source>
        <translation>Redémarrez les applications Orvalestra pour que les modifications prennent effet.</translation>
    </message>
</context>
<context>
    <name>ov::app::CHistogramsControls</name>
    <message>
        <source>Use log-scale</source>
        <translation>Échelle logarithmique</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Jaune</translation>
    </message>
</context>
<context>
    <name>ov::app::CICCEntity</name>
    <message>
        <source>No profile found..</source>
        <translation>Aucun profil trouvé..</translation>
    </message>
</context>
<context>
    <name>ov::app::CImageImportsChooser</name>
    <message>
        <source>Bounding box:</source>
        <translation>Cadre de délimitation :</translation>
    </message>
    <message>
        <source>Photo Sizes</source>
        <translation>Formats photo</translation>
    </message>
    <message>
        <source>Max Width:</source>
        <translation>Largeur max. :</translation>
    </message>
    <message>
        <source>Enforce maximum width for images</source>
        <translation>Imposer une largeur maximale aux images</translation>
    </message>
    <message>
        <source>Max Height:</source>
        <translation>Hauteur max. :</translation>
    </message>
    <message>
        <source>Enforce maximum height for images</source>
        <translation>Imposer une hauteur maximale aux images</translation>
    </message>
    <message>
        <source>Center automatically</source>
        <translation>Centrer automatiquement</translation>
    </message>
    <message>
        <source>Place single image in the center of each page.</source>
        <translation>Placer une image unique au centre de chaque page.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Recadrer et zoomer</translation>
    </message>
    <message>
        <source>Enlarge and crop images to optimize their placement on the page.</source>
        <translation>Agrandir et recadrer les images pour optimiser leur placement sur la page.</translation>
    </message>
    <message>
        <source>Auto flow</source>
        <translation>Flux automatique</translation>
    </message>
    <message>
        <source>Add new pages as necessary</source>
        <translation>Ajouter de nouvelles pages si nécessaire</translation>
    </message>
    <message>
        <source>Place holders</source>
        <translation>Espaces réservés</translation>
    </message>
    <message>
        <source>Visually indicate how images will be placed on the page.</source>
        <translation>Indiquer visuellement comment les images seront placées sur la page.</translation>
    </message>
    <message>
        <source>Fit oversized images</source>
        <translation>Ajuster les images trop grandes</translation>
    </message>
    <message>
        <source>Shrink images larger than printable area to fit page without rotation.</source>
        <translation>Réduire les images plus grandes que la zone imprimable pour tenir dans la page sans rotation.</translation>
    </message>
    <message>
        <source>Crop to Page</source>
        <translation>Recadrer à la page</translation>
    </message>
    <message>
        <source>Crop images larger than printable area to fit page, keep scale at 100%.</source>
        <translation>Recadrer les images plus grandes que la zone imprimable pour tenir dans la page, en gardant l&apos;échelle à 100%.</translation>
    </message>
    <message>
        <source>Crop image at:</source>
        <translation>Recadrer l&apos;image à :</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Crop only at left side</source>
        <translation>Recadrer uniquement à gauche</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Gauche et droite</translation>
    </message>
    <message>
        <source>Crop symmetrically at left and right</source>
        <translation>Recadrer symétriquement à gauche et à droite</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Crop only at right side</source>
        <translation>Recadrer uniquement à droite</translation>
    </message>
    <message>
        <source>Gutter:</source>
        <translation>Gouttière :</translation>
    </message>
    <message>
        <source>L-R:</source>
        <translation>G-D :</translation>
    </message>
    <message>
        <source>T-B:</source>
        <translation>H-B :</translation>
    </message>
    <message>
        <source>Page Origin:</source>
        <translation>Origine de la page :</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Lock as %1%2 x %3%4</source>
        <translation>Verrouiller à %1%2 x %3%4</translation>
    </message>
    <message>
        <source>Lock width at %1%2</source>
        <translation>Verrouiller la largeur à %1%2</translation>
    </message>
    <message>
        <source>Lock height at %1%2</source>
        <translation>Verrouiller la hauteur à %1%2</translation>
    </message>
    <message>
        <source>, L-R %1, T-B %2</source>
        <translation>, G-D %1, H-B %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Could not save the layout scheme %1.</source>
        <translation>Impossible d&apos;enregistrer le schéma de mise en page %1.</translation>
    </message>
</context>
<context>
    <name>ov::app::CIntentsChooser</name>
    <message>
        <source>Rendering intents</source>
        <translation>Modes de rendu</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Niveaux de gris :</translation>
    </message>
</context>
<context>
    <name>ov::app::CItemHeader</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ov::app::CLatexMediaDlg</name>
    <message>
        <source>Latex Printer Specific Options</source>
        <translation>Options spécifiques de l&apos;imprimante latex</translation>
    </message>
    <message>
        <source>Show only loaded substrate</source>
        <translation>Afficher uniquement le support chargé</translation>
    </message>
    <message>
        <source>Get printer information</source>
        <translation>Obtenir les informations de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Type of substrate:</source>
        <translation>Type de support :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Printer profile: %1</source>
        <translation>Profil d&apos;imprimante : %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CLayoutsChooser</name>
    <message>
        <source>Layout:</source>
        <translation>Mise en page :</translation>
    </message>
    <message>
        <source>Layout type</source>
        <translation>Type de mise en page</translation>
    </message>
    <message>
        <source>Layout scheme</source>
        <translation>Schéma de mise en page</translation>
    </message>
    <message>
        <source> No name</source>
        <translation> Sans nom</translation>
    </message>
    <message>
        <source>%1 (too big)</source>
        <translation>%1 (trop grand)</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Sans nom</translation>
    </message>
</context>
<context>
    <name>ov::app::CLinksWidget</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&lt;Enter template name&gt;</source>
        <translation>&lt;Saisissez le nom du modèle&gt;</translation>
    </message>
    <message>
        <source>Drag standalone templates here to create
a linked template. Drag templates back
to unlink them.</source>
        <translation>Faites glisser ici des modèles indépendants pour
créer un modèle lié. Faites-les glisser en
retour pour les délier.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Saved linked templates:</source>
        <translation>Modèles liés enregistrés :</translation>
    </message>
    <message>
        <source>New Linked Template</source>
        <translation>Nouveau modèle lié</translation>
    </message>
    <message>
        <source>No name provided</source>
        <translation>Aucun nom indiqué</translation>
    </message>
    <message>
        <source>Please provide the name for linked template.</source>
        <translation>Veuillez indiquer le nom du modèle lié.</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>No templates selected</source>
        <translation>Aucun modèle sélectionné</translation>
    </message>
    <message>
        <source>Please select templates to link.</source>
        <translation>Veuillez sélectionner les modèles à lier.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can&apos;t save linked template %1</source>
        <translation>Impossible d&apos;enregistrer le modèle lié %1</translation>
    </message>
    <message>
        <source>A linked template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Le nom d&apos;un modèle lié ne peut pas contenir « / » ni un caractère nul, ni être « . » ou « .. ».</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Modèle lié</translation>
    </message>
</context>
<context>
    <name>ov::app::CListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Listen to folder</source>
        <translation>Surveiller le dossier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Thresholds to print:</source>
        <translation>Seuils d&apos;impression :</translation>
    </message>
    <message>
        <source>Page coverage</source>
        <translation>Couverture de la page</translation>
    </message>
    <message>
        <source>Percentage:</source>
        <translation>Pourcentage :</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source>Number of images:</source>
        <translation>Nombre d&apos;images :</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Temps écoulé :</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Heures :</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutes :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Choose a folder to listen to...</source>
        <translation>Choisissez le dossier à surveiller...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please select folder to listen to</source>
        <translation>Sélectionnez le dossier à surveiller</translation>
    </message>
</context>
<context>
    <name>ov::app::CLocalProfilesWidget</name>
    <message>
        <source>Show only:</source>
        <translation>Afficher uniquement :</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hybride</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
</context>
<context>
    <name>ov::app::CMainToolbar</name>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Pivoter dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Pivoter dans le sens horaire</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Fit to Margins</source>
        <translation>Ajuster aux marges</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>Center on Page</source>
        <translation>Centrer sur la page</translation>
    </message>
    <message>
        <source>Restore Original Size</source>
        <translation>Rétablir la taille d&apos;origine</translation>
    </message>
    <message>
        <source>Delete Region</source>
        <translation>Supprimer la zone</translation>
    </message>
    <message>
        <source>Delete All Regions</source>
        <translation>Supprimer toutes les zones</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Delete selected image?</source>
        <translation>Supprimer l&apos;image sélectionnée ?</translation>
    </message>
    <message>
        <source>Delete ALL images on all pages?</source>
        <translation>Supprimer TOUTES les images de toutes les pages ?</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaDlg</name>
    <message>
        <source>Printer Specific Options</source>
        <translation>Options spécifiques de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Type of paper:</source>
        <translation>Type de papier :</translation>
    </message>
    <message>
        <source>Thickness of paper (0.1 mm):</source>
        <translation>Épaisseur du papier (0,1 mm) :</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaParserProgressDlg</name>
    <message>
        <source>Downloading data from printer..</source>
        <translation>Téléchargement des données de l&apos;imprimante..</translation>
    </message>
</context>
<context>
    <name>ov::app::CMultiPagePDFPreview</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Pages&apos; preview:</source>
        <translation>Aperçu des pages :</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Pages %1 to %2</source>
        <translation>Pages %1 à %2</translation>
    </message>
</context>
<context>
    <name>ov::app::CMyFoldersBrowser</name>
    <message>
        <source>Up to the parent folder</source>
        <translation>Remonter au dossier parent</translation>
    </message>
    <message>
        <source>Toggle between list and icon view mode</source>
        <translation>Basculer entre l&apos;affichage en liste et en icônes</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Sort by..</source>
        <translation>Trier par..</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Trier par taille</translation>
    </message>
    <message>
        <source>Sort by type</source>
        <translation>Trier par type</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Trier par date</translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Rechercher..</translation>
    </message>
    <message>
        <source>Size of the icons..</source>
        <translation>Taille des icônes..</translation>
    </message>
</context>
<context>
    <name>ov::app::CNarrowGamutControls</name>
    <message>
        <source>Number of split ranges:</source>
        <translation>Nombre de plages de partage :</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Contrast Cut/Boost:</source>
        <translation>Réduire/renforcer le contraste :</translation>
    </message>
    <message>
        <source>Save Tint pickers&apos; settings</source>
        <translation>Enregistrer les réglages des sélecteurs de teinte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The tint pickers&apos; settings could not be saved to %1.</source>
        <translation>Impossible d&apos;enregistrer les réglages des sélecteurs de teinte dans %1.</translation>
    </message>
    <message>
        <source>Load Tint pickers&apos; settings</source>
        <translation>Charger les réglages des sélecteurs de teinte</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut data.</source>
        <translation>Le fichier sélectionné ne contient aucune donnée de gamut réduit.</translation>
    </message>
</context>
<context>
    <name>ov::app::CPDFMultiPagesPrompt</name>
    <message>
        <source>Do you want to open all pages?</source>
        <translation>Voulez-vous ouvrir toutes les pages ?</translation>
    </message>
    <message>
        <source>Skip this file</source>
        <translation>Ignorer ce fichier</translation>
    </message>
    <message>
        <source>(Do this for all multi-page PDFs)</source>
        <translation>(Faire de même pour tous les PDF multipages)</translation>
    </message>
    <message>
        <source>Multipage PDF: </source>
        <translation>PDF multipage : </translation>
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
        <translation>Utiliser la grille</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Snap to:</source>
        <translation>Aimanter à :</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Use Smart Alignment Settings</source>
        <translation>Utiliser l&apos;alignement intelligent</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Centre horizontal</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Centre vertical</translation>
    </message>
    <message>
        <source>Snap to pages:</source>
        <translation>Aimanter aux pages :</translation>
    </message>
    <message>
        <source>Snap to images:</source>
        <translation>Aimanter aux images :</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Planches</translation>
    </message>
    <message>
        <source>Binding Gap:</source>
        <translation>Espace de reliure :</translation>
    </message>
    <message>
        <source>Use overlap:</source>
        <translation>Utiliser le chevauchement :</translation>
    </message>
</context>
<context>
    <name>ov::app::CPayloadDownloadDlg</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Logged onto the server.</source>
        <translation>Connecté au serveur.</translation>
    </message>
    <message>
        <source>Directory changed.</source>
        <translation>Répertoire changé.</translation>
    </message>
    <message>
        <source>Acquiring list of available contents.</source>
        <translation>Récupération de la liste des contenus disponibles.</translation>
    </message>
    <message>
        <source>Got list of indices. Downloading..</source>
        <translation>Liste des index reçue. Téléchargement..</translation>
    </message>
    <message>
        <source>Downloading %1.</source>
        <translation>Téléchargement de %1.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 téléchargé.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Téléchargement de %1 annulé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>These archives could not be unpacked:
%1</source>
        <translation>Ces archives n&apos;ont pas pu être décompressées :
%1</translation>
    </message>
</context>
<context>
    <name>ov::app::CPayloadWizard</name>
    <message>
        <source>Additional content wizard</source>
        <translation>Assistant de contenu supplémentaire</translation>
    </message>
</context>
<context>
    <name>ov::app::CPreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Default Profiles</source>
        <translation>Profils par défaut</translation>
    </message>
    <message>
        <source>PDF Color Spaces</source>
        <translation>Espaces colorimétriques PDF</translation>
    </message>
    <message>
        <source>Default Intents</source>
        <translation>Modes de rendu par défaut</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>Paramètres par défaut</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Use Wide Gamut Tint</source>
        <translation>Utiliser la teinte gamut étendu</translation>
    </message>
    <message>
        <source>Use Narrow Gamut Tint</source>
        <translation>Utiliser la teinte gamut réduit</translation>
    </message>
    <message>
        <source>Choose Wide Gamut Settings</source>
        <translation>Choisir les réglages gamut étendu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut settings</source>
        <translation>Le fichier sélectionné ne contient aucun réglage gamut étendu</translation>
    </message>
    <message>
        <source>Choose Narrow Gamut settings</source>
        <translation>Choisir les réglages gamut réduit</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut settings</source>
        <translation>Le fichier sélectionné ne contient aucun réglage gamut réduit</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintIntentDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Printing to %1</source>
        <translation>Impression sur %1</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintSetupChooser</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Print to file:</source>
        <translation>Imprimer dans un fichier :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Pages à imprimer :</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <source>Inkset:</source>
        <translation>Jeu d&apos;encres :</translation>
    </message>
    <message>
        <source>Ink limit:</source>
        <translation>Limite d&apos;encre :</translation>
    </message>
    <message>
        <source>Dither DPI:</source>
        <translation>PPP de tramage :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Choose a directory</source>
        <translation>Choisir un répertoire</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Make sure to choose a folder to save output files.</source>
        <translation>Choisissez un dossier où enregistrer les fichiers de sortie.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Défini dans le pilote</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrinterSelector</name>
    <message>
        <source>Printer Selector</source>
        <translation>Sélection de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Sans marges</translation>
    </message>
    <message>
        <source>Orvalestra manages colors</source>
        <translation>Orvalestra gère les couleurs</translation>
    </message>
    <message>
        <source>Printer manages colors</source>
        <translation>L&apos;imprimante gère les couleurs</translation>
    </message>
    <message>
        <source>Sheet </source>
        <translation>Feuille </translation>
    </message>
    <message>
        <source> Tray:</source>
        <translation> Bac :</translation>
    </message>
    <message>
        <source>Center Margins</source>
        <translation>Centrer les marges</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <source>Autocut</source>
        <translation>Coupe automatique</translation>
    </message>
    <message>
        <source>Inked area</source>
        <translation>Zone encrée</translation>
    </message>
    <message>
        <source>Using profile:</source>
        <translation>Profil utilisé :</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Info..</source>
        <translation>Infos..</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>When printing on roll media, page sizes less than 13.5 inches&lt;br&gt;in length may result in some paper waste unless the Inked Area&lt;br&gt;option is enabled within the Printer section of the dashboard.</source>
        <translation>Lors de l&apos;impression sur rouleau, les formats de page de moins de 13,5 pouces&lt;br&gt;de longueur peuvent gaspiller du papier, sauf si l&apos;option Zone encrée&lt;br&gt;est activée dans la section Imprimante du tableau de bord.</translation>
    </message>
    <message>
        <source>Make sure to turn color management
On in printer driver&apos;s settings</source>
        <translation>Activez la gestion des couleurs
dans les paramètres du pilote d&apos;imprimante</translation>
    </message>
    <message>
        <source>Make sure to turn color management
Off in printer driver&apos;s settings</source>
        <translation>Désactivez la gestion des couleurs
dans les paramètres du pilote d&apos;imprimante</translation>
    </message>
    <message>
        <source>Page size: %1</source>
        <translation>Format de page : %1</translation>
    </message>
    <message>
        <source>Profile matches selected media type</source>
        <translation>Le profil correspond au type de support sélectionné</translation>
    </message>
    <message>
        <source>Please select %1 media type</source>
        <translation>Sélectionnez un type de support %1</translation>
    </message>
    <message>
        <source>proper</source>
        <translation>approprié</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as</source>
        <translation>« %1 »</translation>
    </message>
</context>
<context>
    <name>ov::app::CProbeWidget</name>
    <message>
        <source>Probe:</source>
        <translation>Sonde :</translation>
    </message>
    <message>
        <source>Raw value</source>
        <translation>Valeur brute</translation>
    </message>
    <message>
        <source>Before (%)</source>
        <translation>Avant (%)</translation>
    </message>
    <message>
        <source>After (%)</source>
        <translation>Après (%)</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfileInfo</name>
    <message>
        <source>No Embedded Profile</source>
        <translation>Aucun profil incorporé</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfilesChooser</name>
    <message>
        <source>Choose by profile</source>
        <translation>Choisir par profil</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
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
        <translation>Incorporé :</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Attribué :</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Mode de rendu :</translation>
    </message>
    <message>
        <source>Output Intent:</source>
        <translation>Intention de sortie (Output Intent) :</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>CMYK:</source>
        <translation>CMJN :</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Niveaux de gris :</translation>
    </message>
    <message>
        <source>Proofer:</source>
        <translation>Épreuve :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>Apply (%1)</source>
        <translation>Appliquer (%1)</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Using embedded</source>
        <translation>Profil incorporé utilisé</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Aucune image sélectionnée</translation>
    </message>
    <message>
        <source>Output Intent Applied</source>
        <translation>Intention de sortie (Output Intent) appliquée</translation>
    </message>
    <message>
        <source>Embedded profile applied</source>
        <translation>Profil incorporé appliqué</translation>
    </message>
    <message>
        <source>External profile applied</source>
        <translation>Profil externe appliqué</translation>
    </message>
    <message>
        <source>No profile applied</source>
        <translation>Aucun profil appliqué</translation>
    </message>
</context>
<context>
    <name>ov::app::CPropertiesPalette</name>
    <message>
        <source>Image X</source>
        <translation>Image X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Guide Position</source>
        <translation>Position du repère</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Tight Shuffle</source>
        <translation>Mélange serré</translation>
    </message>
    <message>
        <source>Cut Shuffle</source>
        <translation>Mélange pour découpe</translation>
    </message>
    <message>
        <source>Easy Cut Shuffle</source>
        <translation>Mélange pour découpe facile</translation>
    </message>
</context>
<context>
    <name>ov::app::CRebuildDlg</name>
    <message>
        <source>Choose job to rebuild:</source>
        <translation>Choisissez le travail à reconstruire :</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Time posted</source>
        <translation>Heure d&apos;envoi</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transféré</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ov::app::CRollOfSettings</name>
    <message>
        <source>Open queuedeck</source>
        <translation>Ouvrir queuedeck</translation>
    </message>
    <message>
        <source>Name of the current layout</source>
        <translation>Nom de la mise en page actuelle</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print current layout</source>
        <translation>Imprimer la mise en page actuelle</translation>
    </message>
    <message>
        <source>Job Name:</source>
        <translation>Nom du travail :</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>To change printer or media parameters (paper size, borders, margins etc) please switch to non-template mode.</source>
        <translation>Pour changer d&apos;imprimante ou de paramètres de support (format du papier, bords, marges, etc.), quittez le mode modèle.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>Les paramètres choisis n&apos;appartiennent à aucune des imprimantes installées.</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perceptif</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Colorimétrie relative</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Absolute colorimetric</source>
        <translation>Colorimétrie absolue</translation>
    </message>
</context>
<context>
    <name>ov::app::CRulerFiller</name>
    <message>
        <source>Click and drag to set layout of pages.</source>
        <translation>Cliquez et faites glisser pour définir la disposition des pages.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSaveContourDlg</name>
    <message>
        <source>Save Contour</source>
        <translation>Enregistrer le contour</translation>
    </message>
    <message>
        <source>Save raster and contour as a PSD-file</source>
        <translation>Enregistrer la trame et le contour dans un fichier PSD</translation>
    </message>
    <message>
        <source>Save contour only</source>
        <translation>Enregistrer uniquement le contour</translation>
    </message>
    <message>
        <source>Choose folder..</source>
        <translation>Choisir un dossier..</translation>
    </message>
    <message>
        <source>Choose folder to save a file</source>
        <translation>Choisissez le dossier où enregistrer le fichier</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Please enter the name of the file to save.</source>
        <translation>Veuillez saisir le nom du fichier à enregistrer.</translation>
    </message>
    <message>
        <source>The contour could not be written to %1.</source>
        <translation>Impossible d&apos;écrire le contour dans %1.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;image : %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CScaleProperties</name>
    <message>
        <source>Size and Position</source>
        <translation>Taille et position</translation>
    </message>
    <message>
        <source>X Pos:</source>
        <translation>Pos. X :</translation>
    </message>
    <message>
        <source>Y Pos:</source>
        <translation>Pos. Y :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>H Scale:</source>
        <translation>Échelle H :</translation>
    </message>
    <message>
        <source>V Scale:</source>
        <translation>Échelle V :</translation>
    </message>
    <message>
        <source>Constrain Proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Aucune image sélectionnée</translation>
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
        <translation>Critères de recherche</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>&lt;Pattern&gt;</source>
        <translation>&lt;Motif&gt;</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsControls</name>
    <message>
        <source>Separations:</source>
        <translation>Séparations :</translation>
    </message>
    <message>
        <source>Exclude CMYK</source>
        <translation>Exclure CMJN</translation>
    </message>
    <message>
        <source>Render preview at printer dpi</source>
        <translation>Aperçu à la résolution de l’imprimante</translation>
    </message>
    <message>
        <source>Convert to Grayscale</source>
        <translation>Convertir en niveaux de gris</translation>
    </message>
    <message>
        <source>Dot Gain:</source>
        <translation>Engraissement :</translation>
    </message>
    <message>
        <source>All rows as current</source>
        <translation>Toutes les lignes comme l’actuelle</translation>
    </message>
    <message>
        <source>Produce white undercolor</source>
        <translation>Produire une sous-couche blanche</translation>
    </message>
    <message>
        <source> pts</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendre</translation>
    </message>
    <message>
        <source>White Color:</source>
        <translation>Couleur blanche :</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>Réduction :</translation>
    </message>
    <message>
        <source>Use recommended LPI and angle</source>
        <translation>Utiliser la linéature et l’angle recommandés</translation>
    </message>
    <message>
        <source>Mesh count:</source>
        <translation>Maillage :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Save Separations Settings</source>
        <translation>Enregistrer les réglages de séparation</translation>
    </message>
    <message>
        <source>The separations settings could not be written to %1.</source>
        <translation>Les réglages de séparation n’ont pas pu être écrits dans %1.</translation>
    </message>
    <message>
        <source>The separations settings could not be read from %1.</source>
        <translation>Les réglages de séparation n’ont pas pu être lus depuis %1.</translation>
    </message>
    <message>
        <source>%1 is not a whole separations settings document: only the screens before its fault were loaded.</source>
        <translation>%1 n’est pas un document complet de réglages de séparation : seules les trames d’avant son erreur ont été chargées.</translation>
    </message>
    <message>
        <source>Choose Separations Settings</source>
        <translation>Choisir les réglages de séparation</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Séparations</translation>
    </message>
    <message>
        <source>The separations could not be placed on the layout.</source>
        <translation>Les séparations n’ont pas pu être placées dans la mise en page.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsHRRegion</name>
    <message>
        <source>Analyzing separations..</source>
        <translation>Analyse des séparations..</translation>
    </message>
    <message>
        <source>Rendering high
resolution separations..</source>
        <translation>Rendu des séparations
en haute résolution..</translation>
    </message>
    <message>
        <source>The separations of %1 need more memory than is free: they are not shown.</source>
        <translation>Les séparations de %1 demandent plus de mémoire qu’il n’en reste : elles ne sont pas affichées.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsTableModel</name>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowPointChooser</name>
    <message>
        <source>No image selected</source>
        <translation>Aucune image sélectionnée</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowSlider</name>
    <message>
        <source>Use this slider to adjust the black
point of the source profiles.</source>
        <translation>Utilisez ce curseur pour régler le point
noir des profils source.</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Point d&apos;ombre</translation>
    </message>
</context>
<context>
    <name>ov::app::CSharpeningControls</name>
    <message>
        <source>Use Sharpening</source>
        <translation>Utiliser la netteté</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Intensité :</translation>
    </message>
</context>
<context>
    <name>ov::app::CShuffleSimpleDlg</name>
    <message>
        <source>Cut</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Serré</translation>
    </message>
    <message>
        <source>Easy Cut</source>
        <translation>Découpe facile</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Shuffle algorithm</source>
        <translation>Algorithme de mélange</translation>
    </message>
</context>
<context>
    <name>ov::app::CSizeSliderPopup</name>
    <message>
        <source>Size of icons</source>
        <translation>Taille des icônes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Size of the icon</source>
        <translation>Taille de l&apos;icône</translation>
    </message>
    <message>
        <source>Size of the font</source>
        <translation>Taille de la police</translation>
    </message>
    <message>
        <source>Icons:</source>
        <translation>Icônes :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
</context>
<context>
    <name>ov::app::CSmartCropPalette</name>
    <message>
        <source>Crop Palette</source>
        <translation>Palette de recadrage</translation>
    </message>
    <message>
        <source>Photo sizes</source>
        <translation>Formats photo</translation>
    </message>
    <message>
        <source>Keep size/aspect ratio</source>
        <translation>Conserver la taille/le rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>Keep size and aspect ratio of crop frame</source>
        <translation>Conserver la taille et le rapport d&apos;aspect du cadre de recadrage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
</context>
<context>
    <name>ov::app::CSmartCropWnd</name>
    <message>
        <source>Smart Crop</source>
        <translation>Recadrage intelligent</translation>
    </message>
</context>
<context>
    <name>ov::app::CStepAndRepeatProperties</name>
    <message>
        <source>Step and Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Espacement :</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Répéter :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Half drop</source>
        <translation>Demi-décalage</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Glissé</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Aucune image sélectionnée</translation>
    </message>
    <message>
        <source>Step %1 time(s), Repeat %2 time(s)</source>
        <translation>Pas %1 fois, répétition %2 fois</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Espacement de la mosaïque</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Géométrie de la mosaïque</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplateWidget</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Ajouter un fond...</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Retirer le fond</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Ajouter un fond</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplatesWnd</name>
    <message>
        <source>Templates Editor</source>
        <translation>Éditeur de modèles</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liaisons</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Can&apos;t read template %1</source>
        <translation>Impossible de lire le modèle %1</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Current template contains no frames! Add frames to template before saving it.</source>
        <translation>Le modèle actuel ne contient aucun cadre ! Ajoutez des cadres au modèle avant de l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Please provide the name for the template.</source>
        <translation>Veuillez indiquer le nom du modèle.</translation>
    </message>
    <message>
        <source>Can&apos;t save template %1</source>
        <translation>Impossible d&apos;enregistrer le modèle %1</translation>
    </message>
    <message>
        <source>There is no space within the template to add new frame! Delete existing frames or reduce size of the frame to be added.</source>
        <translation>Il n&apos;y a pas de place dans le modèle pour un nouveau cadre ! Supprimez des cadres existants ou réduisez la taille du cadre à ajouter.</translation>
    </message>
    <message>
        <source>A template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Le nom d&apos;un modèle ne peut pas contenir « / » ni un caractère nul, ni être « . » ou « .. ».</translation>
    </message>
    <message>
        <source>Can&apos;t read background picture %1</source>
        <translation>Impossible de lire l’image d’arrière-plan %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegion</name>
    <message>
        <source>Choose font</source>
        <translation>Choisir la police</translation>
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
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond :</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Set distance for shifting drop shadow in percent from base font size.</source>
        <translation>Définit la distance de décalage de l&apos;ombre portée en pourcentage de la taille de police de base.</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Font..</source>
        <translation>Police..</translation>
    </message>
    <message>
        <source>Advanced features..</source>
        <translation>Fonctions avancées..</translation>
    </message>
    <message>
        <source>Advanced..</source>
        <translation>Avancé..</translation>
    </message>
</context>
<context>
    <name>ov::app::CToneGraphFrame</name>
    <message>
        <source>Out: %1</source>
        <translation>Sortie : %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CTonesGradation</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>ov::app::CTransparencyProperties</name>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Aucune image sélectionnée</translation>
    </message>
    <message>
        <source>Opaque at %1 percent</source>
        <translation>Opaque à %1 pour cent</translation>
    </message>
</context>
<context>
    <name>ov::app::CTransparentPages</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Grows horizontally</source>
        <translation>S&apos;étend horizontalement</translation>
    </message>
    <message>
        <source>Grows vertically</source>
        <translation>S&apos;étend verticalement</translation>
    </message>
</context>
<context>
    <name>ov::app::CUpgraderDlg</name>
    <message>
        <source>Orvalestra Upgrader</source>
        <translation>Mise à jour d&apos;Orvalestra</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Checking </source>
        <translation>Interrogation de </translation>
    </message>
    <message>
        <source> for updates..</source>
        <translation> pour les mises à jour..</translation>
    </message>
    <message>
        <source>Sorry, there was an error contacting </source>
        <translation>Une erreur s&apos;est produite lors de la connexion à </translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Error in parseXML: </source>
        <translation>Erreur dans parseXML : </translation>
    </message>
    <message>
        <source>Could not fetch info on updates, try again later.</source>
        <translation>Impossible d&apos;obtenir les informations de mise à jour, réessayez plus tard.</translation>
    </message>
    <message>
        <source>You are already running the latest version!</source>
        <translation>Vous utilisez déjà la dernière version !</translation>
    </message>
    <message>
        <source>Newer version found: </source>
        <translation>Nouvelle version trouvée : </translation>
    </message>
    <message>
        <source>Requesting release notes: </source>
        <translation>Demande des notes de version : </translation>
    </message>
    <message>
        <source>The release notes are not on a web server: the update is not offered.</source>
        <translation>Les notes de version ne sont pas sur un serveur web : la mise à jour n&apos;est pas proposée.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Appliquer la mise à jour</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Téléchargement de la mise à jour </translation>
    </message>
    <message>
        <source> update</source>
        <translation> en cours</translation>
    </message>
    <message>
        <source>Orvalestra will close and launch the upgrade installer automatically.</source>
        <translation>Orvalestra va se fermer et lancer automatiquement le programme d&apos;installation de la mise à jour.</translation>
    </message>
    <message>
        <source>The installer is not on a web server: it is not fetched.</source>
        <translation>Le programme d&apos;installation n&apos;est pas sur un serveur web : il n&apos;est pas téléchargé.</translation>
    </message>
    <message>
        <source>Saving temporary file to: </source>
        <translation>Enregistrement du fichier temporaire dans : </translation>
    </message>
    <message>
        <source>Sorry, there was an error downloading from </source>
        <translation>Une erreur s&apos;est produite lors du téléchargement depuis </translation>
    </message>
    <message>
        <source>The installer&apos;s signature could not be verified: it was deleted and not started.</source>
        <translation>La signature du programme d&apos;installation n&apos;a pas pu être vérifiée : il a été supprimé et n&apos;a pas été lancé.</translation>
    </message>
    <message>
        <source>There was an error (%1) launching downloaded file.</source>
        <translation>Une erreur (%1) s&apos;est produite au lancement du fichier téléchargé.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Le téléchargement a été annulé.</translation>
    </message>
</context>
<context>
    <name>ov::app::CWarningDoNotShowAgainDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
</context>
<context>
    <name>ov::app::CWideGamutControls</name>
    <message>
        <source>Global tint:</source>
        <translation>Teinte globale :</translation>
    </message>
    <message>
        <source>Highlight tint:</source>
        <translation>Teinte des hautes lumières :</translation>
    </message>
    <message>
        <source>Shadow tint:</source>
        <translation>Teinte des ombres :</translation>
    </message>
    <message>
        <source>Split tones</source>
        <translation>Virage partiel</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Réinitialiser...</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>Load Global Toning Settings</source>
        <translation>Charger les réglages de teinte globale</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut data.</source>
        <translation>Le fichier sélectionné ne contient aucune donnée de gamut étendu.</translation>
    </message>
    <message>
        <source>Save Global Toning Settings</source>
        <translation>Enregistrer les réglages de teinte globale</translation>
    </message>
    <message>
        <source>The global toning settings could not be saved to %1.</source>
        <translation>Impossible d&apos;enregistrer les réglages de teinte globale dans %1.</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Page</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message>
        <source>Add Boundary</source>
        <translation>Ajouter une limite</translation>
    </message>
    <message>
        <source>Page %1 (%2, %3)</source>
        <translation>Page %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Paste template</source>
        <translation>Coller le modèle</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Region</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Template Background</source>
        <translation>Fond du modèle</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply border, remove background first, then apply border and background.</source>
        <translation>L&apos;image actuelle a un fond et ne peut pas être redimensionnée. Pour appliquer la bordure, retirez d&apos;abord le fond, puis appliquez la bordure et le fond.</translation>
    </message>
    <message>
        <source>Border could not be assigned to image with multiple step and repeats.
Assign border to single image.</source>
        <translation>Impossible d&apos;attribuer une bordure à une image répétée plusieurs fois.
Attribuez la bordure à une seule image.</translation>
    </message>
    <message>
        <source>Border and image have different aspect ratios. Choose another border to assign.</source>
        <translation>La bordure et l&apos;image n&apos;ont pas les mêmes proportions. Choisissez une autre bordure.</translation>
    </message>
    <message>
        <source>Contour could not be assigned to image with multiple step and repeats.
Assign contour to single image.</source>
        <translation>Impossible d&apos;attribuer un contour à une image répétée plusieurs fois.
Attribuez le contour à une seule image.</translation>
    </message>
    <message>
        <source>SVG contour could not be assigned to image with multiple step and repeats.
Assign SVG contour to single image.</source>
        <translation>Impossible d&apos;attribuer un contour SVG à une image répétée plusieurs fois.
Attribuez le contour SVG à une seule image.</translation>
    </message>
    <message>
        <source>, PDF-page </source>
        <translation>, page PDF </translation>
    </message>
    <message>
        <source>, Separation </source>
        <translation>, séparation </translation>
    </message>
    <message>
        <source>, background %1 x %2 @ %3, %4</source>
        <translation>, fond %1 x %2 @ %3, %4</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply crop, remove background first, then crop image and apply background.</source>
        <translation>L&apos;image actuelle a un fond et ne peut pas être redimensionnée. Pour recadrer, retirez d&apos;abord le fond, puis recadrez l&apos;image et appliquez le fond.</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10RegionsScene</name>
    <message>
        <source>Embedded profile prompt</source>
        <translation>Profil incorporé</translation>
    </message>
    <message>
        <source>Image contains embedded profile
%1.
Do you want to use it?</source>
        <translation>L&apos;image contient le profil incorporé
%1.
Voulez-vous l&apos;utiliser ?</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Fit To Margins</source>
        <translation>Ajuster aux marges</translation>
    </message>
    <message>
        <source>Rotating of the separation may cause misalignment in dots. Are you sure?</source>
        <translation>La rotation de la séparation peut décaler les points. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>The job could not be queued.</source>
        <translation>Le travail n&apos;a pas pu être mis en file d&apos;attente.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Delete Images</source>
        <translation>Supprimer les images</translation>
    </message>
    <message>
        <source>Can&apos;t deploy template %1</source>
        <translation>Impossible d&apos;appliquer le modèle %1</translation>
    </message>
    <message>
        <source>Can&apos;t deploy linked template %1</source>
        <translation>Impossible d&apos;appliquer le modèle lié %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Window</name>
    <message>
        <source>Reading configuration..</source>
        <translation>Lecture de la configuration..</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Undo/Redo</source>
        <translation>Annuler/Rétablir</translation>
    </message>
    <message>
        <source>Borders Browser</source>
        <translation>Navigateur de bordures</translation>
    </message>
    <message>
        <source>Contours Browser</source>
        <translation>Navigateur de contours</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstruire</translation>
    </message>
    <message>
        <source>Save Layout Scheme...</source>
        <translation>Enregistrer le schéma de mise en page...</translation>
    </message>
    <message>
        <source>Launch queuedeck</source>
        <translation>Lancer queuedeck</translation>
    </message>
    <message>
        <source>Listen...</source>
        <translation>Surveiller...</translation>
    </message>
    <message>
        <source>Save Snapshot...</source>
        <translation>Enregistrer l&apos;instantané...</translation>
    </message>
    <message>
        <source>Load Snapshot...</source>
        <translation>Charger un instantané...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Planches</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Dominante</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogrammes</translation>
    </message>
    <message>
        <source>Narrow/Wide gamut</source>
        <translation>Gamut réduit/étendu</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Bords galerie</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <source>Save Color Correction Data...</source>
        <translation>Enregistrer les données de correction colorimétrique...</translation>
    </message>
    <message>
        <source>Load Color Correction Data...</source>
        <translation>Charger les données de correction colorimétrique...</translation>
    </message>
    <message>
        <source>Reset Window Positions</source>
        <translation>Réinitialiser la position des fenêtres</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Download Additional Content...</source>
        <translation>Télécharger du contenu supplémentaire...</translation>
    </message>
    <message>
        <source>Add Browser</source>
        <translation>Ajouter un navigateur</translation>
    </message>
    <message>
        <source>Remote support client...</source>
        <translation>Client d&apos;assistance à distance...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation>&amp;Modèles...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Disposition des pages</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Size and Position Controls</source>
        <translation>Contrôles de taille et de position</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Dockable</source>
        <translation>Ancrable</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Load Default Color Correction Data...</source>
        <translation>Charger les données de correction colorimétrique par défaut...</translation>
    </message>
    <message>
        <source>Couldn&apos;t listen to %1: %2</source>
        <translation>Impossible de surveiller %1 : %2</translation>
    </message>
    <message>
        <source>Could not create ./ClrCorrect folder.</source>
        <translation>Impossible de créer le dossier ./ClrCorrect.</translation>
    </message>
    <message>
        <source>Save Color Correction Data</source>
        <translation>Enregistrer les données de correction colorimétrique</translation>
    </message>
    <message>
        <source>Load Color Correction Data</source>
        <translation>Charger les données de correction colorimétrique</translation>
    </message>
    <message>
        <source>%1 client...</source>
        <translation>Client %1...</translation>
    </message>
    <message>
        <source>About Orvalestra</source>
        <translation>À propos d&apos;Orvalestra</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;%1&lt;/b&gt; build %2 (%3)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;, build %2 (%3)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configuration error. No installed printers found.</source>
        <translation>Erreur de configuration. Aucune imprimante installée n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Polling the driver...</source>
        <translation>Interrogation du pilote...</translation>
    </message>
    <message>
        <source>Gathering local profiles...</source>
        <translation>Collecte des profils locaux...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;Check for illegal characters in the file&apos;s name or path.&lt;/p&gt;&lt;p&gt;Check that zip compression was not enabled when the file was saved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Erreur : impossible d&apos;ouvrir le fichier %1.&lt;/p&gt;&lt;p&gt;Vérifiez que le nom ou le chemin du fichier ne contient pas de caractères interdits.&lt;/p&gt;&lt;p&gt;Vérifiez que la compression zip n&apos;était pas activée lors de l&apos;enregistrement du fichier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not save the color correction data to %1.</source>
        <translation>Impossible d&apos;enregistrer les données de correction des couleurs dans %1.</translation>
    </message>
    <message>
        <source>%1 holds no color correction data that could be read.</source>
        <translation>%1 ne contient aucune donnée de correction des couleurs lisible.</translation>
    </message>
    <message>
        <source>Could not create ./layouts folder.</source>
        <translation>Impossible de créer le dossier ./layouts.</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Enregistrer la mise en page</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Erreur : impossible d&apos;ouvrir le fichier %1.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ov::app::DisplayTexts</name>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>1 KiB</source>
        <translation>1 Kio</translation>
    </message>
    <message>
        <source>%1 KiBs</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>1 MiB</source>
        <translation>1 Mio</translation>
    </message>
    <message>
        <source>%1 MiBs</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>1 GiB</source>
        <translation>1 Gio</translation>
    </message>
    <message>
        <source>%1 GiBs</source>
        <translation>%1 Gio</translation>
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
        <translation>Ces images sont plus grandes qu&apos;une page de cette imprimante : %1. Elles sont placées en haut à gauche de la première page et ne s&apos;impriment qu&apos;en partie.</translation>
    </message>
</context>
<context>
    <name>ov::app::PrinterState</name>
    <message>
        <source>Error: couldn&apos;t contact %1, %2</source>
        <translation>Erreur : impossible de contacter %1, %2</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Erreur : impossible d&apos;interroger le pilote d&apos;imprimante.</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver. %1</source>
        <translation>Erreur : impossible d&apos;interroger le pilote d&apos;imprimante. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ov::app::QueuedJobNotices</name>
    <message>
        <source>Job %1 has not printed on %2: %3</source>
        <translation>La tâche %1 n&apos;a pas été imprimée sur %2 : %3</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
    <message>
        <source>The job has printed to %1.</source>
        <translation>La tâche a été imprimée sur %1.</translation>
    </message>
    <message>
        <source>The job has printed to a file in %1.</source>
        <translation>La tâche a été imprimée dans un fichier dans %1.</translation>
    </message>
</context>
<context>
    <name>ov::qt::ColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Cyan foncé</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Magenta foncé</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Dark gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Custom color %1</source>
        <translation>Couleur personnalisée %1</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
</context>
</TS>
