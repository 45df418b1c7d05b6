<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CCorrectionsHR</name>
    <message>
        <source>Corrections</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Alta resolución</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Contorneado</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Separaciones</translation>
    </message>
    <message>
        <source>%1 has no pixels to correct.</source>
        <translation>%1 no tiene píxeles que corregir.</translation>
    </message>
    <message>
        <source>There is no room for the full-resolution pixels of %1, neither in memory nor in the work folder.</source>
        <translation>No hay espacio para los píxeles a resolución completa de %1, ni en memoria ni en la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>The full-resolution pixels of %1 could not be read.</source>
        <translation>No se pudieron leer los píxeles a resolución completa de %1.</translation>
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
        <translation>Introduzca medidas correctas</translation>
    </message>
    <message>
        <source>Please enter correct </source>
        <translation>Introduzca un valor correcto de </translation>
    </message>
    <message>
        <source>width and height.</source>
        <translation>anchura y altura.</translation>
    </message>
    <message>
        <source>width.</source>
        <translation>anchura.</translation>
    </message>
    <message>
        <source>height.</source>
        <translation>altura.</translation>
    </message>
    <message>
        <source>Size is too big</source>
        <translation>Tamaño demasiado grande</translation>
    </message>
    <message>
        <source>Chosen size is bigger than maximum printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>El tamaño elegido supera el área máxima imprimible de la impresora actual (%1 %2 por %3 %4)</translation>
    </message>
    <message>
        <source>Size is too small</source>
        <translation>Tamaño demasiado pequeño</translation>
    </message>
    <message>
        <source>Chosen size is smaller than minimal printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>El tamaño elegido es inferior al área mínima imprimible de la impresora actual (%1 %2 por %3 %4)</translation>
    </message>
</context>
<context>
    <name>CLatexMediaCatalog</name>
    <message>
        <source>Substrate </source>
        <translation>Sustrato </translation>
    </message>
</context>
<context>
    <name>CLayoutsChooser</name>
    <message>
        <source>As is</source>
        <translation>Tal cual</translation>
    </message>
    <message>
        <source>Images opened as is</source>
        <translation>Las imágenes se abren tal cual</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Girar para ajustar</translation>
    </message>
    <message>
        <source>Orvalestra will try to place images trying to rotate them if necessary</source>
        <translation>Orvalestra intentará colocar las imágenes girándolas si es necesario</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Ajustar al tamaño</translation>
    </message>
    <message>
        <source>Images opened in proof sheet grid</source>
        <translation>Las imágenes se abren en una cuadrícula de hoja de contactos</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen template</source>
        <translation>Las imágenes se abren según la plantilla elegida</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Plantilla enlazada</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen link of templates</source>
        <translation>Las imágenes se abren según el enlace de plantillas elegido</translation>
    </message>
    <message>
        <source>Orvalestra will place images trying to rotate them if necessary</source>
        <translation>Orvalestra colocará las imágenes girándolas si es necesario</translation>
    </message>
</context>
<context>
    <name>CPageNumberLabel</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>CQueryWorker</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Error: couldn&apos;t contact printer driver, %1</source>
        <translation>Error: no se pudo contactar con el controlador de la impresora, %1</translation>
    </message>
    <message>
        <source>Error: can&apos;t get data from the printer driver, %1</source>
        <translation>Error: no se pueden obtener datos del controlador de la impresora, %1</translation>
    </message>
    <message>
        <source>it ended without writing an answer</source>
        <translation>terminó sin escribir una respuesta</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Error: no se puede consultar el controlador de la impresora.</translation>
    </message>
</context>
<context>
    <name>CRebuildDlg</name>
    <message>
        <source>Could not resolve printer host name.</source>
        <translation>No se pudo resolver el nombre de host de la impresora.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect socket trying communicate with remote host</source>
        <translation>No se pudo conectar el socket al intentar comunicarse con el host remoto</translation>
    </message>
</context>
<context>
    <name>CRollOfSettings</name>
    <message>
        <source>No printer profile selected:</source>
        <translation>Ningún perfil de impresora seleccionado:</translation>
    </message>
    <message>
        <source>Printer profile:</source>
        <translation>Perfil de impresora:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Páginas a imprimir:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Definido en el controlador</translation>
    </message>
    <message>
        <source>Sheet paper</source>
        <translation>Papel en hojas</translation>
    </message>
    <message>
        <source>Roll paper</source>
        <translation>Papel en rollo</translation>
    </message>
    <message>
        <source>, autocut</source>
        <translation>, corte automático</translation>
    </message>
    <message>
        <source>, honoring inked area</source>
        <translation>, respetando el área con tinta</translation>
    </message>
</context>
<context>
    <name>Cv10Region</name>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Geometría del mosaico</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Separación del mosaico</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Copy template</source>
        <translation>Copiar plantilla</translation>
    </message>
    <message>
        <source>Copy boundary</source>
        <translation>Copiar límite</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ungroup Template</source>
        <translation>Desagrupar plantilla</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>En sentido horario</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>En sentido antihorario</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Fit Proportionally</source>
        <translation>Ajustar proporcionalmente</translation>
    </message>
    <message>
        <source>Fill Non-Proportionally</source>
        <translation>Rellenar sin proporción</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontalmente</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Add boundary...</source>
        <translation>Añadir límite...</translation>
    </message>
    <message>
        <source>Reject border</source>
        <translation>Quitar borde</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Quitar fondo</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Añadir fondo</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Borde de galería</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Dominante</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogramas</translation>
    </message>
    <message>
        <source>Narrow/Wide Gamut</source>
        <translation>Gama reducida/amplia</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>High Res with Zoom in/out</source>
        <translation>Alta resolución con zoom</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Contorneado</translation>
    </message>
    <message>
        <source>Generate Separations</source>
        <translation>Generar separaciones</translation>
    </message>
    <message>
        <source>Bring To Top</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Push To Bottom</source>
        <translation>Enviar al fondo</translation>
    </message>
</context>
<context>
    <name>Cv10RegionsScene</name>
    <message>
        <source>Pages: %1 total</source>
        <translation>Páginas: %1 en total</translation>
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
        <translation> - %1 columna%2, %3 fila%4</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <translation>Imprimiendo %1</translation>
    </message>
    <message>
        <source>Sending job to the queue..</source>
        <translation>Enviando el trabajo a la cola..</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Falta el documento %1.</translation>
    </message>
    <message>
        <source>No program was found to open %1.</source>
        <translation>No se encontró ningún programa para abrir %1.</translation>
    </message>
</context>
<context>
    <name>PrinterTable</name>
    <message>
        <source>Error: couldn&apos;t open %1 file. Make sure to launch an OVSetup application and install at least one printer.</source>
        <translation>Error: no se pudo abrir el archivo %1. Inicie la aplicación OVSetup e instale al menos una impresora.</translation>
    </message>
    <message>
        <source>Error: get_conf() -- improper configuration file entry</source>
        <translation>Error: get_conf() -- entrada incorrecta en el archivo de configuración</translation>
    </message>
    <message>
        <source>Error: there are no printers installed.</source>
        <translation>Error: no hay impresoras instaladas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Perceptual</source>
        <translation>Perceptual</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Colorimétrico relativo</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Absolute Colorimetric</source>
        <translation>Colorimétrico absoluto</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>, %1 copias</translation>
    </message>
    <message>
        <source>, Print to file</source>
        <translation>, Imprimir en archivo</translation>
    </message>
    <message>
        <source>, Ink limit %1</source>
        <translation>, Límite de tinta %1</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>Downloading borders</source>
        <translation>Descargando bordes</translation>
    </message>
    <message>
        <source>The &quot;Borders&quot; folder is empty. Would you like to download
the sample borders from Orvalestra web-site?</source>
        <translation>La carpeta «Borders» está vacía. ¿Desea descargar
los bordes de muestra del sitio web de Orvalestra?</translation>
    </message>
    <message>
        <source>Downloading shapes</source>
        <translation>Descargando formas</translation>
    </message>
    <message>
        <source>The &quot;Shapes&quot; folder is empty. Would you like to download
the sample shapes from Orvalestra web-site?</source>
        <translation>La carpeta «Shapes» está vacía. ¿Desea descargar
las formas de muestra del sitio web de Orvalestra?</translation>
    </message>
    <message>
        <source>Downloading cutting images</source>
        <translation>Descargando imágenes de corte</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Printer Profile</source>
        <translation>Perfil de impresora</translation>
    </message>
    <message>
        <source>Layout Settings</source>
        <translation>Ajustes de composición</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Propiedades de la imagen</translation>
    </message>
    <message>
        <source>Size and Position</source>
        <translation>Tamaño y posición</translation>
    </message>
    <message>
        <source>Input Profiles</source>
        <translation>Perfiles de entrada</translation>
    </message>
    <message>
        <source>Step and Repeat</source>
        <translation>Paso y repetición</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Punto de sombra</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Cutter Settings</source>
        <translation>Ajustes del plóter de corte</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>No se pudo guardar la instantánea en %1.</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Guardar instantánea</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>Los ajustes elegidos no pertenecen a ninguna de las impresoras instaladas.</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Cargar instantánea</translation>
    </message>
    <message>
        <source>Click on the circle for all colors</source>
        <translation>Haga clic en el círculo para todos los colores</translation>
    </message>
    <message>
        <source>Click on the circle for pastel colors</source>
        <translation>Haga clic en el círculo para colores pastel</translation>
    </message>
    <message>
        <source>To fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>at 25%</source>
        <translation>al 25%</translation>
    </message>
    <message>
        <source>at 50%</source>
        <translation>al 50%</translation>
    </message>
    <message>
        <source>at 100%</source>
        <translation>al 100%</translation>
    </message>
</context>
<context>
    <name>RebuildJob</name>
    <message>
        <source>Couldn&apos;t parse job file</source>
        <translation>No se pudo analizar el archivo del trabajo</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild region. File %1 is missing.</source>
        <translation>No se pudo reconstruir la región. Falta el archivo %1.</translation>
    </message>
    <message>
        <source>Profile %1 is missing. Could not rebuild region</source>
        <translation>Falta el perfil %1. No se pudo reconstruir la región</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddBackgroundDlg</name>
    <message>
        <source>Add Background</source>
        <translation>Añadir fondo</translation>
    </message>
    <message>
        <source>Background type:</source>
        <translation>Tipo de fondo:</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Borde de galería</translation>
    </message>
    <message>
        <source>Distance From Image Edge:</source>
        <translation>Distancia desde el borde de la imagen:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Simétrico</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Frame and Solid Fill Parameters:</source>
        <translation>Parámetros de marco y relleno sólido:</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Frame Thickness:</source>
        <translation>Grosor del marco:</translation>
    </message>
    <message>
        <source>Matte Color:</source>
        <translation>Color del paspartú:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Image Parameters:</source>
        <translation>Parámetros de imagen:</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Imagen...</translation>
    </message>
    <message>
        <source>Choose image to use as a background.</source>
        <translation>Elija la imagen que se usará como fondo.</translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation>Recorte:</translation>
    </message>
    <message>
        <source>Crop mode for background image.</source>
        <translation>Modo de recorte de la imagen de fondo.</translation>
    </message>
    <message>
        <source>Defines how the background image will be cropped or scaled to fit into the provided area.</source>
        <translation>Define cómo se recorta o escala la imagen de fondo para que encaje en el área prevista.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Recortar y ampliar</translation>
    </message>
    <message>
        <source>Accomodate without crop</source>
        <translation>Acomodar sin recortar</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>Open Background File</source>
        <translation>Abrir archivo de fondo</translation>
    </message>
    <message>
        <source>All supported images (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</source>
        <translation>Todas las imágenes admitidas (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Please choose file to use as a background image</source>
        <translation>Elija el archivo que se usará como imagen de fondo</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddBoundaryAreaDlg</name>
    <message>
        <source>Add Boundary</source>
        <translation>Añadir límite</translation>
    </message>
    <message>
        <source>Boundary fill:</source>
        <translation>Relleno del límite:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>Boundary dimensions</source>
        <translation>Dimensiones del límite</translation>
    </message>
    <message>
        <source>Define by size:</source>
        <translation>Definir por tamaño:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Define from image edge:</source>
        <translation>Definir desde el borde de la imagen:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Simétrico</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Boundary color:</source>
        <translation>Color del límite:</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Please provide dimensions of the boundary area.</source>
        <translation>Indique las dimensiones del área de límite.</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddFavProfileDlg</name>
    <message>
        <source>Add profile to Favorites</source>
        <translation>Añadir perfil a Favoritos</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Media name:</source>
        <translation>Nombre del soporte:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Media feed:</source>
        <translation>Alimentación del soporte:</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvPDFProfilesSettings</name>
    <message>
        <source>Profiles for PDF images:</source>
        <translation>Perfiles para imágenes PDF:</translation>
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
        <translation>Gris:</translation>
    </message>
    <message>
        <source>Apply OutPut Intent Action</source>
        <translation>Aplicar el Output Intent</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvProfilesSettings</name>
    <message>
        <source>Grayscale setup:</source>
        <translation>Ajuste de escala de grises:</translation>
    </message>
    <message>
        <source>Colorize profile:</source>
        <translation>Perfil de coloreado:</translation>
    </message>
    <message>
        <source>Simulation setup:</source>
        <translation>Ajuste de simulación:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Propósito:</translation>
    </message>
    <message>
        <source>Embedded profile action:</source>
        <translation>Acción con perfil incrustado:</translation>
    </message>
    <message>
        <source>Missing profiles/untagged TIF, JPG and PSD images:</source>
        <translation>Perfiles ausentes/imágenes TIF, JPG y PSD sin perfil:</translation>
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
        <translation>Gris:</translation>
    </message>
</context>
<context>
    <name>ov::app::CAlignToolButton</name>
    <message>
        <source>Click and drag to align selected images.</source>
        <translation>Haga clic y arrastre para alinear las imágenes seleccionadas.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Select more than one region, then choose an alignment option to align them to the first one selected.</source>
        <translation>Seleccione más de una región y elija una opción de alineación para alinearlas con la primera seleccionada.</translation>
    </message>
</context>
<context>
    <name>ov::app::CAnnotationChooser</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir:</translation>
    </message>
    <message>
        <source> name</source>
        <translation> nombre</translation>
    </message>
    <message>
        <source>, extension</source>
        <translation>, extensión</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source> date</source>
        <translation> fecha</translation>
    </message>
    <message>
        <source> and time</source>
        <translation> y hora</translation>
    </message>
    <message>
        <source>Print annotation</source>
        <translation>Imprimir anotación</translation>
    </message>
    <message>
        <source>Print name</source>
        <translation>Imprimir nombre</translation>
    </message>
    <message>
        <source>Print date</source>
        <translation>Imprimir fecha</translation>
    </message>
    <message>
        <source>and extension</source>
        <translation>y extensión</translation>
    </message>
    <message>
        <source>and time</source>
        <translation>y hora</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeña</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
</context>
<context>
    <name>ov::app::CCastControls</name>
    <message>
        <source>Color Selection</source>
        <translation>Selección de color</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Corrección de color</translation>
    </message>
    <message>
        <source>Color Saturation</source>
        <translation>Saturación de color</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseOSPrinterDlg</name>
    <message>
        <source>Printer Setup</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>Media type:</source>
        <translation>Tipo de soporte:</translation>
    </message>
    <message>
        <source>Tray:</source>
        <translation>Bandeja:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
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
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>ov::app::CChoosePayloadPage</name>
    <message>
        <source>Choose additional content to download:</source>
        <translation>Elija el contenido adicional que desea descargar:</translation>
    </message>
    <message>
        <source>Cutting Images</source>
        <translation>Imágenes de corte</translation>
    </message>
    <message>
        <source>Sample images for Kerfane feature will be downloaded to:</source>
        <translation>Las imágenes de muestra para la función Kerfane se descargarán en:</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseProfileByFav</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseProfileByName</name>
    <message>
        <source>Ink:</source>
        <translation>Tinta:</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotográfico</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Mate</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Híbrido</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Marca:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Display Lighting:</source>
        <translation>Iluminación de visualización:</translation>
    </message>
    <message>
        <source>Idle..</source>
        <translation>Inactivo..</translation>
    </message>
    <message>
        <source>Download and Apply</source>
        <translation>Descargar y aplicar</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a Favoritos</translation>
    </message>
    <message>
        <source>Profile Sorbin is offline and will not be able to download profiles or update the index file.</source>
        <translation>Profile Sorbin está sin conexión y no podrá descargar perfiles ni actualizar el archivo de índice.</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>No hay ningún servidor de contenidos configurado para esta instalación.</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>Descargados %1 de %2</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Conectando..</translation>
    </message>
    <message>
        <source>Could not login: %1</source>
        <translation>No se pudo iniciar sesión: %1</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Sesión iniciada en %1.</translation>
    </message>
    <message>
        <source>Acquiring list of contents at %1.</source>
        <translation>Obteniendo la lista de contenidos de %1.</translation>
    </message>
    <message>
        <source>Could not get list of indices: %1</source>
        <translation>No se pudo obtener la lista de índices: %1</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Lista de índices obtenida..</translation>
    </message>
    <message>
        <source>No index found online for current printer.</source>
        <translation>No se encontró ningún índice en línea para la impresora actual.</translation>
    </message>
    <message>
        <source>Index file for %1 is up to date.</source>
        <translation>El archivo de índice de %1 está actualizado.</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Descargando %1...</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Descarga de %1 cancelada.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 descargado.</translation>
    </message>
    <message>
        <source>Can not connect to the internet. Profile Sorbin will not be able to download profiles or update the index file.</source>
        <translation>No se puede conectar a Internet. Profile Sorbin no podrá descargar perfiles ni actualizar el archivo de índice.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Indices were parsed for %1 profiles..</source>
        <translation>Índices analizados para %1 perfiles..</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz diurna</translation>
    </message>
    <message>
        <source>Mixed (warm)</source>
        <translation>Mixta (cálida)</translation>
    </message>
    <message>
        <source>Mixed (cool)</source>
        <translation>Mixta (fría)</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsteno</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>No hay ningún archivo de perfil que descargar.</translation>
    </message>
    <message>
        <source>Profile Sorbin</source>
        <translation>Profile Sorbin</translation>
    </message>
    <message>
        <source>Profile Sorbin is turned off. Turn it on in Preferences and try again. You must be connected to the internet for this feature to work.</source>
        <translation>Profile Sorbin está desactivado. Actívelo en Preferencias e inténtelo de nuevo. Esta función requiere conexión a Internet.</translation>
    </message>
    <message>
        <source>The chosen profile does not exist locally and will be downloaded.</source>
        <translation>El perfil elegido no existe localmente y se descargará.</translation>
    </message>
</context>
<context>
    <name>ov::app::CCommonControls</name>
    <message>
        <source>Set Zoom</source>
        <translation>Fijar zoom</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Tone/Gradation</source>
        <translation>Tono/gradación</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Dominante</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogramas</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Herramientas:</translation>
    </message>
</context>
<context>
    <name>ov::app::CConsolePDFWindow</name>
    <message>
        <source>PDF Browser</source>
        <translation>Explorador de PDF</translation>
    </message>
    <message>
        <source>High resolution preview:</source>
        <translation>Vista previa en alta resolución:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2.</source>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
</context>
<context>
    <name>ov::app::CContouringControls</name>
    <message>
        <source>Contour:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Min. Diameter</source>
        <translation>Diámetro mín.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Muesca</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Avanzado:</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Exclude Interiors</source>
        <translation>Excluir interiores</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Detalles:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>Contour Correction Tools:</source>
        <translation>Herramientas de corrección de contorno:</translation>
    </message>
    <message>
        <source>Drawing Tool</source>
        <translation>Herramienta de dibujo</translation>
    </message>
    <message>
        <source>Marquee Fill Tool</source>
        <translation>Herramienta de relleno por marco</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Contour Selection Tools:</source>
        <translation>Herramientas de selección de contorno:</translation>
    </message>
    <message>
        <source>Contour Selection Tool</source>
        <translation>Herramienta de selección de contorno</translation>
    </message>
    <message>
        <source>Reject Contour</source>
        <translation>Descartar contorno</translation>
    </message>
    <message>
        <source>Revert Contour</source>
        <translation>Revertir contorno</translation>
    </message>
    <message>
        <source>Contour Cut Control:</source>
        <translation>Control del corte de contorno:</translation>
    </message>
    <message>
        <source> tenths of mm</source>
        <translation> décimas de mm</translation>
    </message>
    <message>
        <source>Kiss Cut</source>
        <translation>Medio corte</translation>
    </message>
    <message>
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Tamaño del puente, en décimas de milímetro. El valor predeterminado es 3 décimas de mm. Cero corresponde a «Medio corte».</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Separación de puentes:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Fuerza:</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Tamaño de puentes:</translation>
    </message>
    <message>
        <source>The contours cannot be traced: %1</source>
        <translation>No se pueden trazar los contornos: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CContouringHRRegion</name>
    <message>
        <source>Reject Selected Contours</source>
        <translation>Descartar los contornos seleccionados</translation>
    </message>
    <message>
        <source>Revert Rejected Contours</source>
        <translation>Revertir los contornos descartados</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsControls</name>
    <message>
        <source>Toolset</source>
        <translation>Conjunto de herramientas</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsHR</name>
    <message>
        <source>Image After</source>
        <translation>Imagen después</translation>
    </message>
    <message>
        <source>Narrow Gamut</source>
        <translation>Gama reducida</translation>
    </message>
    <message>
        <source>Wide Gamut</source>
        <translation>Gama amplia</translation>
    </message>
    <message>
        <source>Include Printer Profile</source>
        <translation>Incluir perfil de impresora</translation>
    </message>
    <message>
        <source>Gathering high
resolution data..</source>
        <translation>Recopilando datos de
alta resolución..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The picture&apos;s colours cannot be shown: %1</source>
        <translation>No se pueden mostrar los colores de la imagen: %1</translation>
    </message>
    <message>
        <source>Image Before</source>
        <translation>Imagen antes</translation>
    </message>
    <message>
        <source>Source Image</source>
        <translation>Imagen de origen</translation>
    </message>
</context>
<context>
    <name>ov::app::CCropMarksChooser</name>
    <message>
        <source>Print crop marks</source>
        <translation>Imprimir marcas de corte</translation>
    </message>
    <message>
        <source>Size and shape:</source>
        <translation>Tamaño y forma:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Cut:</source>
        <translation>Corte:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Simétrico</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Side:</source>
        <translation>Lado:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Cruzado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>ov::app::CCustomSizeDlg</name>
    <message>
        <source>Custom size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>Page sizes:</source>
        <translation>Tamaños de página:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ov::app::CCutterParamsPopup</name>
    <message>
        <source>Cutter Settings</source>
        <translation>Ajustes del plóter de corte</translation>
    </message>
    <message>
        <source>Cutter Specific</source>
        <translation>Específico del plóter de corte</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>IP-address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>&lt;IP-address&gt;</source>
        <translation>&lt;Dirección IP&gt;</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modelo:</translation>
    </message>
</context>
<context>
    <name>ov::app::CCutterSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source> tenths of mm</source>
        <translation> décimas de mm</translation>
    </message>
    <message>
        <source>Kiss Cut</source>
        <translation>Medio corte</translation>
    </message>
    <message>
        <source>Kerfane!:</source>
        <translation>Kerfane!:</translation>
    </message>
    <message>
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Tamaño del puente, en décimas de milímetro. El valor predeterminado es 3 décimas de mm. Cero corresponde a «Medio corte».</translation>
    </message>
    <message>
        <source>Image Protection</source>
        <translation>Protección de la imagen</translation>
    </message>
    <message>
        <source>Blind Cutting (skip printing)</source>
        <translation>Corte a ciegas (sin imprimir)</translation>
    </message>
    <message>
        <source>Cut Both Boundaries and Contours</source>
        <translation>Cortar límites y contornos</translation>
    </message>
    <message>
        <source>No Sorting</source>
        <translation>Sin ordenar</translation>
    </message>
    <message>
        <source>Cutter Hardware Settings</source>
        <translation>Ajustes del hardware del plóter de corte</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Separación de puentes:</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Tamaño de puentes:</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Cortar </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>ov::app::CDownloadAndRun</name>
    <message>
        <source>Download in progress...</source>
        <translation>Descarga en curso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>ov::app::CFitToMarginsDlg</name>
    <message>
        <source>Fit to Margins</source>
        <translation>Ajustar a los márgenes</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Invalid margins</source>
        <translation>Márgenes no válidos</translation>
    </message>
    <message>
        <source>Please enter valid margins.
Minimum horizontal margin is %L1 %2, vertical is %L3 %4</source>
        <translation>Introduzca márgenes válidos.
El margen horizontal mínimo es %L1 %2 y el vertical, %L3 %4</translation>
    </message>
</context>
<context>
    <name>ov::app::CFrameWidget</name>
    <message>
        <source>No border</source>
        <translation>Sin borde</translation>
    </message>
    <message>
        <source>No borders were found with such aspect ratio.</source>
        <translation>No se encontraron bordes con esa relación de aspecto.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Añadir marco</translation>
    </message>
    <message>
        <source>Remove Frame</source>
        <translation>Quitar marco</translation>
    </message>
    <message>
        <source>Add background...</source>
        <translation>Añadir fondo...</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>Group Color</source>
        <translation>Color del grupo</translation>
    </message>
    <message>
        <source>Add/Remove frame:</source>
        <translation>Añadir/quitar marco:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Gutter X:</source>
        <translation>Medianil X:</translation>
    </message>
    <message>
        <source>Gutter Y:</source>
        <translation>Medianil Y:</translation>
    </message>
    <message>
        <source>Edit frame:</source>
        <translation>Editar marco:</translation>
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
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>Contents rotate:</source>
        <translation>Rotación:</translation>
    </message>
    <message>
        <source>Crop and Zoom</source>
        <translation>Recortar y ampliar</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Ajustar al tamaño</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>No rotate</source>
        <translation>Sin girar</translation>
    </message>
    <message>
        <source>Rotate 90° CW</source>
        <translation>Girar 90° en sentido horario</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Girar 180°</translation>
    </message>
    <message>
        <source>Rotate 90° CCW</source>
        <translation>Girar 90° en sentido antihorario</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Grupos:</translation>
    </message>
    <message>
        <source>Same image for all frames</source>
        <translation>Misma imagen en cada marco</translation>
    </message>
    <message>
        <source>Unique images for all frames</source>
        <translation>Imagen distinta en cada marco</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No borders were found with the same aspect ratio as current frame</source>
        <translation>No se encontraron bordes con la misma relación de aspecto que el marco actual</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Quitar fondo</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Añadir fondo...</translation>
    </message>
</context>
<context>
    <name>ov::app::CFtpProfileLoader</name>
    <message>
        <source>Downloading profile</source>
        <translation>Descargando perfil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>No hay ningún servidor de contenidos configurado para esta instalación.</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>No hay ningún archivo de perfil que descargar.</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Conectando..</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Sesión iniciada en %1.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Lista de índices obtenida..</translation>
    </message>
    <message>
        <source>Download incomplete. Please try again.</source>
        <translation>Descarga incompleta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Downloaded.</source>
        <translation>Descargado.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server.</source>
        <translation>No se puede conectar con el servidor FTP.</translation>
    </message>
    <message>
        <source>Unable to save the file: %1.</source>
        <translation>No se pudo guardar el archivo: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>Descargados %1 de %2</translation>
    </message>
</context>
<context>
    <name>ov::app::CGeneralPreferences</name>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Tamaño de vista previa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Use thumbnails from Images&apos; pane</source>
        <translation>Usar las miniaturas del panel Imágenes</translation>
    </message>
    <message>
        <source>Use alpha channels in PSD-files</source>
        <translation>Usar canales alfa en archivos PSD</translation>
    </message>
    <message>
        <source>Set Profiles Sorbin offline</source>
        <translation>Usar Profiles Sorbin sin conexión</translation>
    </message>
    <message>
        <source>Lock zoom while adding pages</source>
        <translation>Bloquear el zoom al añadir páginas</translation>
    </message>
    <message>
        <source>Enable Templates for V.O.K.</source>
        <translation>Activar plantillas para V.O.K.</translation>
    </message>
    <message>
        <source>Clear canvas after submitting job to print</source>
        <translation>Vaciar el lienzo tras enviar el trabajo a imprimir</translation>
    </message>
    <message>
        <source>Remove all opened images and additional pages after submitting job to the queuedeck</source>
        <translation>Quitar todas las imágenes abiertas y páginas adicionales tras enviar el trabajo a queuedeck</translation>
    </message>
    <message>
        <source>Use printer compensation</source>
        <translation>Usar compensación de la impresora</translation>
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
        <translation>Cambio de idioma</translation>
    </message>
    <message>
        <source>Please restart Orvalestra applications for changes to take place.</source>
        <translation>Reinicie las aplicaciones de Orvalestra para que los cambios surtan efecto.</translation>
    </message>
</context>
<context>
    <name>ov::app::CHistogramsControls</name>
    <message>
        <source>Use log-scale</source>
        <translation>Usar escala logarítmica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
</context>
<context>
    <name>ov::app::CICCEntity</name>
    <message>
        <source>No profile found..</source>
        <translation>No se encontró ningún perfil..</translation>
    </message>
</context>
<context>
    <name>ov::app::CImageImportsChooser</name>
    <message>
        <source>Bounding box:</source>
        <translation>Cuadro delimitador:</translation>
    </message>
    <message>
        <source>Photo Sizes</source>
        <translation>Tamaños de foto</translation>
    </message>
    <message>
        <source>Max Width:</source>
        <translation>Ancho máx.:</translation>
    </message>
    <message>
        <source>Enforce maximum width for images</source>
        <translation>Imponer un ancho máximo a las imágenes</translation>
    </message>
    <message>
        <source>Max Height:</source>
        <translation>Alto máx.:</translation>
    </message>
    <message>
        <source>Enforce maximum height for images</source>
        <translation>Imponer un alto máximo a las imágenes</translation>
    </message>
    <message>
        <source>Center automatically</source>
        <translation>Centrar automáticamente</translation>
    </message>
    <message>
        <source>Place single image in the center of each page.</source>
        <translation>Colocar una sola imagen en el centro de cada página.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Recortar y ampliar</translation>
    </message>
    <message>
        <source>Enlarge and crop images to optimize their placement on the page.</source>
        <translation>Ampliar y recortar las imágenes para optimizar su colocación en la página.</translation>
    </message>
    <message>
        <source>Auto flow</source>
        <translation>Flujo automático</translation>
    </message>
    <message>
        <source>Add new pages as necessary</source>
        <translation>Añadir páginas nuevas según sea necesario</translation>
    </message>
    <message>
        <source>Place holders</source>
        <translation>Marcadores de posición</translation>
    </message>
    <message>
        <source>Visually indicate how images will be placed on the page.</source>
        <translation>Indicar visualmente cómo se colocarán las imágenes en la página.</translation>
    </message>
    <message>
        <source>Fit oversized images</source>
        <translation>Ajustar imágenes demasiado grandes</translation>
    </message>
    <message>
        <source>Shrink images larger than printable area to fit page without rotation.</source>
        <translation>Reducir las imágenes mayores que el área imprimible para que quepan en la página sin girarlas.</translation>
    </message>
    <message>
        <source>Crop to Page</source>
        <translation>Recortar a la página</translation>
    </message>
    <message>
        <source>Crop images larger than printable area to fit page, keep scale at 100%.</source>
        <translation>Recortar las imágenes mayores que el área imprimible para que quepan en la página, manteniendo la escala al 100%.</translation>
    </message>
    <message>
        <source>Crop image at:</source>
        <translation>Recortar la imagen por:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Crop only at left side</source>
        <translation>Recortar solo por la izquierda</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Izquierda y derecha</translation>
    </message>
    <message>
        <source>Crop symmetrically at left and right</source>
        <translation>Recortar simétricamente por la izquierda y la derecha</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Crop only at right side</source>
        <translation>Recortar solo por la derecha</translation>
    </message>
    <message>
        <source>Gutter:</source>
        <translation>Medianil:</translation>
    </message>
    <message>
        <source>L-R:</source>
        <translation>I-D:</translation>
    </message>
    <message>
        <source>T-B:</source>
        <translation>S-I:</translation>
    </message>
    <message>
        <source>Page Origin:</source>
        <translation>Origen de la página:</translation>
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
        <translation>Bloquear en %1%2 x %3%4</translation>
    </message>
    <message>
        <source>Lock width at %1%2</source>
        <translation>Bloquear el ancho en %1%2</translation>
    </message>
    <message>
        <source>Lock height at %1%2</source>
        <translation>Bloquear el alto en %1%2</translation>
    </message>
    <message>
        <source>, L-R %1, T-B %2</source>
        <translation>, I-D %1, S-I %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Could not save the layout scheme %1.</source>
        <translation>No se pudo guardar el esquema de composición %1.</translation>
    </message>
</context>
<context>
    <name>ov::app::CIntentsChooser</name>
    <message>
        <source>Rendering intents</source>
        <translation>Propósitos de interpretación</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Gris:</translation>
    </message>
</context>
<context>
    <name>ov::app::CItemHeader</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>ov::app::CLatexMediaDlg</name>
    <message>
        <source>Latex Printer Specific Options</source>
        <translation>Opciones específicas de la impresora de látex</translation>
    </message>
    <message>
        <source>Show only loaded substrate</source>
        <translation>Mostrar solo el sustrato cargado</translation>
    </message>
    <message>
        <source>Get printer information</source>
        <translation>Obtener información de la impresora</translation>
    </message>
    <message>
        <source>Type of substrate:</source>
        <translation>Tipo de sustrato:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Printer profile: %1</source>
        <translation>Perfil de impresora: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CLayoutsChooser</name>
    <message>
        <source>Layout:</source>
        <translation>Composición:</translation>
    </message>
    <message>
        <source>Layout type</source>
        <translation>Tipo de composición</translation>
    </message>
    <message>
        <source>Layout scheme</source>
        <translation>Esquema de composición</translation>
    </message>
    <message>
        <source> No name</source>
        <translation> Sin nombre</translation>
    </message>
    <message>
        <source>%1 (too big)</source>
        <translation>%1 (demasiado grande)</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Sin nombre</translation>
    </message>
</context>
<context>
    <name>ov::app::CLinksWidget</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&lt;Enter template name&gt;</source>
        <translation>&lt;Introduzca el nombre de la plantilla&gt;</translation>
    </message>
    <message>
        <source>Drag standalone templates here to create
a linked template. Drag templates back
to unlink them.</source>
        <translation>Arrastre aquí plantillas independientes para
crear una plantilla enlazada. Arrástrelas de
vuelta para desenlazarlas.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Saved linked templates:</source>
        <translation>Plantillas enlazadas guardadas:</translation>
    </message>
    <message>
        <source>New Linked Template</source>
        <translation>Nueva plantilla enlazada</translation>
    </message>
    <message>
        <source>No name provided</source>
        <translation>No se indicó ningún nombre</translation>
    </message>
    <message>
        <source>Please provide the name for linked template.</source>
        <translation>Indique el nombre de la plantilla enlazada.</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>No templates selected</source>
        <translation>No hay plantillas seleccionadas</translation>
    </message>
    <message>
        <source>Please select templates to link.</source>
        <translation>Seleccione las plantillas que desea enlazar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t save linked template %1</source>
        <translation>No se puede guardar la plantilla enlazada %1</translation>
    </message>
    <message>
        <source>A linked template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>El nombre de una plantilla enlazada no puede contener &quot;/&quot; ni un carácter nulo, ni ser &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Plantilla enlazada</translation>
    </message>
</context>
<context>
    <name>ov::app::CListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Vigilancia</translation>
    </message>
    <message>
        <source>Listen to folder</source>
        <translation>Vigilar carpeta</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Thresholds to print:</source>
        <translation>Umbrales de impresión:</translation>
    </message>
    <message>
        <source>Page coverage</source>
        <translation>Cobertura de página</translation>
    </message>
    <message>
        <source>Percentage:</source>
        <translation>Porcentaje:</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Número de imágenes</translation>
    </message>
    <message>
        <source>Number of images:</source>
        <translation>Número de imágenes:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Tiempo transcurrido:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Horas:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Choose a folder to listen to...</source>
        <translation>Elija la carpeta que desea vigilar...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please select folder to listen to</source>
        <translation>Seleccione la carpeta que desea vigilar</translation>
    </message>
</context>
<context>
    <name>ov::app::CLocalProfilesWidget</name>
    <message>
        <source>Show only:</source>
        <translation>Mostrar solo:</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotográfico</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Mate</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Híbrido</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a Favoritos</translation>
    </message>
</context>
<context>
    <name>ov::app::CMainToolbar</name>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Girar en sentido antihorario</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Girar en sentido horario</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Fit to Margins</source>
        <translation>Ajustar a los márgenes</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Center on Page</source>
        <translation>Centrar en la página</translation>
    </message>
    <message>
        <source>Restore Original Size</source>
        <translation>Restaurar el tamaño original</translation>
    </message>
    <message>
        <source>Delete Region</source>
        <translation>Eliminar región</translation>
    </message>
    <message>
        <source>Delete All Regions</source>
        <translation>Eliminar todas las regiones</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Delete selected image?</source>
        <translation>¿Eliminar la imagen seleccionada?</translation>
    </message>
    <message>
        <source>Delete ALL images on all pages?</source>
        <translation>¿Eliminar TODAS las imágenes de todas las páginas?</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaDlg</name>
    <message>
        <source>Printer Specific Options</source>
        <translation>Opciones específicas de la impresora</translation>
    </message>
    <message>
        <source>Type of paper:</source>
        <translation>Tipo de papel:</translation>
    </message>
    <message>
        <source>Thickness of paper (0.1 mm):</source>
        <translation>Grosor del papel (0,1 mm):</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaParserProgressDlg</name>
    <message>
        <source>Downloading data from printer..</source>
        <translation>Descargando datos de la impresora..</translation>
    </message>
</context>
<context>
    <name>ov::app::CMultiPagePDFPreview</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Pages&apos; preview:</source>
        <translation>Vista previa de las páginas:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Pages %1 to %2</source>
        <translation>Páginas %1 a %2</translation>
    </message>
</context>
<context>
    <name>ov::app::CMyFoldersBrowser</name>
    <message>
        <source>Up to the parent folder</source>
        <translation>Subir a la carpeta superior</translation>
    </message>
    <message>
        <source>Toggle between list and icon view mode</source>
        <translation>Alternar entre vista de lista e iconos</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Sort by..</source>
        <translation>Ordenar por..</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Ordenar por tamaño</translation>
    </message>
    <message>
        <source>Sort by type</source>
        <translation>Ordenar por tipo</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Ordenar por fecha</translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Buscar..</translation>
    </message>
    <message>
        <source>Size of the icons..</source>
        <translation>Tamaño de los iconos..</translation>
    </message>
</context>
<context>
    <name>ov::app::CNarrowGamutControls</name>
    <message>
        <source>Number of split ranges:</source>
        <translation>Número de rangos divididos:</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Contrast Cut/Boost:</source>
        <translation>Reducir/aumentar contraste:</translation>
    </message>
    <message>
        <source>Save Tint pickers&apos; settings</source>
        <translation>Guardar los ajustes de los selectores de tinte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The tint pickers&apos; settings could not be saved to %1.</source>
        <translation>No se pudieron guardar los ajustes de los selectores de tinte en %1.</translation>
    </message>
    <message>
        <source>Load Tint pickers&apos; settings</source>
        <translation>Cargar los ajustes de los selectores de tinte</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut data.</source>
        <translation>El archivo seleccionado no contiene datos de gama reducida.</translation>
    </message>
</context>
<context>
    <name>ov::app::CPDFMultiPagesPrompt</name>
    <message>
        <source>Do you want to open all pages?</source>
        <translation>¿Desea abrir todas las páginas?</translation>
    </message>
    <message>
        <source>Skip this file</source>
        <translation>Omitir este archivo</translation>
    </message>
    <message>
        <source>(Do this for all multi-page PDFs)</source>
        <translation>(Hacer lo mismo con todos los PDF de varias páginas)</translation>
    </message>
    <message>
        <source>Multipage PDF: </source>
        <translation>PDF de varias páginas: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ov::app::CPagesPreferences</name>
    <message>
        <source>Use grid</source>
        <translation>Usar cuadrícula</translation>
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
        <translation>Ajustar a:</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Use Smart Alignment Settings</source>
        <translation>Usar alineación inteligente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Centro horizontal</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Centro vertical</translation>
    </message>
    <message>
        <source>Snap to pages:</source>
        <translation>Ajustar a las páginas:</translation>
    </message>
    <message>
        <source>Snap to images:</source>
        <translation>Ajustar a las imágenes:</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Pliegos</translation>
    </message>
    <message>
        <source>Binding Gap:</source>
        <translation>Separación de encuadernación:</translation>
    </message>
    <message>
        <source>Use overlap:</source>
        <translation>Usar solapamiento:</translation>
    </message>
</context>
<context>
    <name>ov::app::CPayloadDownloadDlg</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Logged onto the server.</source>
        <translation>Sesión iniciada en el servidor.</translation>
    </message>
    <message>
        <source>Directory changed.</source>
        <translation>Directorio cambiado.</translation>
    </message>
    <message>
        <source>Acquiring list of available contents.</source>
        <translation>Obteniendo la lista de contenidos disponibles.</translation>
    </message>
    <message>
        <source>Got list of indices. Downloading..</source>
        <translation>Lista de índices recibida. Descargando..</translation>
    </message>
    <message>
        <source>Downloading %1.</source>
        <translation>Descargando %1.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 descargado.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Descarga de %1 cancelada.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>These archives could not be unpacked:
%1</source>
        <translation>No se pudieron descomprimir estos archivos:
%1</translation>
    </message>
</context>
<context>
    <name>ov::app::CPayloadWizard</name>
    <message>
        <source>Additional content wizard</source>
        <translation>Asistente de contenido adicional</translation>
    </message>
</context>
<context>
    <name>ov::app::CPreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Default Profiles</source>
        <translation>Perfiles predeterminados</translation>
    </message>
    <message>
        <source>PDF Color Spaces</source>
        <translation>Espacios de color PDF</translation>
    </message>
    <message>
        <source>Default Intents</source>
        <translation>Propósitos predeterminados</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>Parámetros predeterminados</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Use Wide Gamut Tint</source>
        <translation>Usar tinte de gama amplia</translation>
    </message>
    <message>
        <source>Use Narrow Gamut Tint</source>
        <translation>Usar tinte de gama reducida</translation>
    </message>
    <message>
        <source>Choose Wide Gamut Settings</source>
        <translation>Elegir ajustes de gama amplia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut settings</source>
        <translation>El archivo seleccionado no contiene ajustes de gama amplia</translation>
    </message>
    <message>
        <source>Choose Narrow Gamut settings</source>
        <translation>Elegir ajustes de gama reducida</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut settings</source>
        <translation>El archivo seleccionado no contiene ajustes de gama reducida</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintIntentDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Printing to %1</source>
        <translation>Imprimiendo en %1</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintSetupChooser</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Print to file:</source>
        <translation>Imprimir en archivo:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Páginas a imprimir:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Inkset:</source>
        <translation>Juego de tintas:</translation>
    </message>
    <message>
        <source>Ink limit:</source>
        <translation>Límite de tinta:</translation>
    </message>
    <message>
        <source>Dither DPI:</source>
        <translation>PPP de tramado:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Choose a directory</source>
        <translation>Elegir un directorio</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Make sure to choose a folder to save output files.</source>
        <translation>Elija una carpeta donde guardar los archivos de salida.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Definido en el controlador</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrinterSelector</name>
    <message>
        <source>Printer Selector</source>
        <translation>Selector de impresora</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Sin bordes</translation>
    </message>
    <message>
        <source>Orvalestra manages colors</source>
        <translation>Orvalestra gestiona los colores</translation>
    </message>
    <message>
        <source>Printer manages colors</source>
        <translation>La impresora gestiona los colores</translation>
    </message>
    <message>
        <source>Sheet </source>
        <translation>Hoja </translation>
    </message>
    <message>
        <source> Tray:</source>
        <translation> Bandeja:</translation>
    </message>
    <message>
        <source>Center Margins</source>
        <translation>Centrar márgenes</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rollo</translation>
    </message>
    <message>
        <source>Autocut</source>
        <translation>Corte automático</translation>
    </message>
    <message>
        <source>Inked area</source>
        <translation>Área con tinta</translation>
    </message>
    <message>
        <source>Using profile:</source>
        <translation>Perfil en uso:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Info..</source>
        <translation>Información..</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>When printing on roll media, page sizes less than 13.5 inches&lt;br&gt;in length may result in some paper waste unless the Inked Area&lt;br&gt;option is enabled within the Printer section of the dashboard.</source>
        <translation>Al imprimir en soporte en rollo, los tamaños de página de menos de 13,5 pulgadas&lt;br&gt;de largo pueden desperdiciar papel, salvo que se active la opción Área con tinta&lt;br&gt;en la sección Impresora del panel.</translation>
    </message>
    <message>
        <source>Make sure to turn color management
On in printer driver&apos;s settings</source>
        <translation>Active la gestión del color
en los ajustes del controlador de la impresora</translation>
    </message>
    <message>
        <source>Make sure to turn color management
Off in printer driver&apos;s settings</source>
        <translation>Desactive la gestión del color
en los ajustes del controlador de la impresora</translation>
    </message>
    <message>
        <source>Page size: %1</source>
        <translation>Tamaño de página: %1</translation>
    </message>
    <message>
        <source>Profile matches selected media type</source>
        <translation>El perfil corresponde al tipo de soporte seleccionado</translation>
    </message>
    <message>
        <source>Please select %1 media type</source>
        <translation>Seleccione un tipo de soporte %1</translation>
    </message>
    <message>
        <source>proper</source>
        <translation>adecuado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as</source>
        <translation>«%1»</translation>
    </message>
</context>
<context>
    <name>ov::app::CProbeWidget</name>
    <message>
        <source>Probe:</source>
        <translation>Sonda:</translation>
    </message>
    <message>
        <source>Raw value</source>
        <translation>Valor bruto</translation>
    </message>
    <message>
        <source>Before (%)</source>
        <translation>Antes (%)</translation>
    </message>
    <message>
        <source>After (%)</source>
        <translation>Después (%)</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfileInfo</name>
    <message>
        <source>No Embedded Profile</source>
        <translation>Sin perfil incrustado</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfilesChooser</name>
    <message>
        <source>Choose by profile</source>
        <translation>Elegir por perfil</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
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
        <translation>Incrustado:</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Asignado:</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Propósito:</translation>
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
        <translation>Gris:</translation>
    </message>
    <message>
        <source>Proofer:</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Apply (%1)</source>
        <translation>Aplicar (%1)</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Using embedded</source>
        <translation>Usando el incrustado</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ninguna imagen seleccionada</translation>
    </message>
    <message>
        <source>Output Intent Applied</source>
        <translation>Output Intent aplicado</translation>
    </message>
    <message>
        <source>Embedded profile applied</source>
        <translation>Perfil incrustado aplicado</translation>
    </message>
    <message>
        <source>External profile applied</source>
        <translation>Perfil externo aplicado</translation>
    </message>
    <message>
        <source>No profile applied</source>
        <translation>Ningún perfil aplicado</translation>
    </message>
</context>
<context>
    <name>ov::app::CPropertiesPalette</name>
    <message>
        <source>Image X</source>
        <translation>Imagen X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>W</source>
        <translation>An</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Guide Position</source>
        <translation>Posición de la guía</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Tight Shuffle</source>
        <translation>Reordenación ajustada</translation>
    </message>
    <message>
        <source>Cut Shuffle</source>
        <translation>Reordenación para corte</translation>
    </message>
    <message>
        <source>Easy Cut Shuffle</source>
        <translation>Reordenación para corte fácil</translation>
    </message>
</context>
<context>
    <name>ov::app::CRebuildDlg</name>
    <message>
        <source>Choose job to rebuild:</source>
        <translation>Elija el trabajo que desea reconstruir:</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Time posted</source>
        <translation>Hora de envío</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferido</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ov::app::CRollOfSettings</name>
    <message>
        <source>Open queuedeck</source>
        <translation>Abrir queuedeck</translation>
    </message>
    <message>
        <source>Name of the current layout</source>
        <translation>Nombre de la composición actual</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print current layout</source>
        <translation>Imprimir la composición actual</translation>
    </message>
    <message>
        <source>Job Name:</source>
        <translation>Nombre del trabajo:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>To change printer or media parameters (paper size, borders, margins etc) please switch to non-template mode.</source>
        <translation>Para cambiar la impresora o los parámetros del soporte (tamaño del papel, bordes, márgenes, etc.), salga del modo de plantilla.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>Los ajustes elegidos no pertenecen a ninguna de las impresoras instaladas.</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Perceptual</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Colorimétrico relativo</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Absolute colorimetric</source>
        <translation>Colorimétrico absoluto</translation>
    </message>
</context>
<context>
    <name>ov::app::CRulerFiller</name>
    <message>
        <source>Click and drag to set layout of pages.</source>
        <translation>Haga clic y arrastre para definir la disposición de las páginas.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSaveContourDlg</name>
    <message>
        <source>Save Contour</source>
        <translation>Guardar contorno</translation>
    </message>
    <message>
        <source>Save raster and contour as a PSD-file</source>
        <translation>Guardar ráster y contorno como archivo PSD</translation>
    </message>
    <message>
        <source>Save contour only</source>
        <translation>Guardar solo el contorno</translation>
    </message>
    <message>
        <source>Choose folder..</source>
        <translation>Elegir carpeta..</translation>
    </message>
    <message>
        <source>Choose folder to save a file</source>
        <translation>Elija la carpeta donde guardar el archivo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please enter the name of the file to save.</source>
        <translation>Introduzca el nombre del archivo que desea guardar.</translation>
    </message>
    <message>
        <source>The contour could not be written to %1.</source>
        <translation>No se pudo escribir el contorno en %1.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>No se pudo guardar la imagen: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CScaleProperties</name>
    <message>
        <source>Size and Position</source>
        <translation>Tamaño y posición</translation>
    </message>
    <message>
        <source>X Pos:</source>
        <translation>Pos. X:</translation>
    </message>
    <message>
        <source>Y Pos:</source>
        <translation>Pos. Y:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>H Scale:</source>
        <translation>Escala H:</translation>
    </message>
    <message>
        <source>V Scale:</source>
        <translation>Escala V:</translation>
    </message>
    <message>
        <source>Constrain Proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ninguna imagen seleccionada</translation>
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
        <translation>Criterios de búsqueda</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patrón:</translation>
    </message>
    <message>
        <source>&lt;Pattern&gt;</source>
        <translation>&lt;Patrón&gt;</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsControls</name>
    <message>
        <source>Separations:</source>
        <translation>Separaciones:</translation>
    </message>
    <message>
        <source>Exclude CMYK</source>
        <translation>Excluir CMYK</translation>
    </message>
    <message>
        <source>Render preview at printer dpi</source>
        <translation>Vista previa a los ppp de la impresora</translation>
    </message>
    <message>
        <source>Convert to Grayscale</source>
        <translation>Convertir a escala de grises</translation>
    </message>
    <message>
        <source>Dot Gain:</source>
        <translation>Ganancia de punto:</translation>
    </message>
    <message>
        <source>All rows as current</source>
        <translation>Todas las filas como la actual</translation>
    </message>
    <message>
        <source>Produce white undercolor</source>
        <translation>Producir base blanca</translation>
    </message>
    <message>
        <source> pts</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>White Color:</source>
        <translation>Color blanco:</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>Reducción:</translation>
    </message>
    <message>
        <source>Use recommended LPI and angle</source>
        <translation>Usar LPI y ángulo recomendados</translation>
    </message>
    <message>
        <source>Mesh count:</source>
        <translation>Malla:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Save Separations Settings</source>
        <translation>Guardar ajustes de separaciones</translation>
    </message>
    <message>
        <source>The separations settings could not be written to %1.</source>
        <translation>No se pudieron escribir los ajustes de separaciones en %1.</translation>
    </message>
    <message>
        <source>The separations settings could not be read from %1.</source>
        <translation>No se pudieron leer los ajustes de separaciones de %1.</translation>
    </message>
    <message>
        <source>%1 is not a whole separations settings document: only the screens before its fault were loaded.</source>
        <translation>%1 no es un documento completo de ajustes de separaciones: solo se cargaron las tramas anteriores a su error.</translation>
    </message>
    <message>
        <source>Choose Separations Settings</source>
        <translation>Elegir ajustes de separaciones</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Separaciones</translation>
    </message>
    <message>
        <source>The separations could not be placed on the layout.</source>
        <translation>No se pudieron colocar las separaciones en el diseño.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsHRRegion</name>
    <message>
        <source>Analyzing separations..</source>
        <translation>Analizando separaciones..</translation>
    </message>
    <message>
        <source>Rendering high
resolution separations..</source>
        <translation>Generando separaciones
de alta resolución..</translation>
    </message>
    <message>
        <source>The separations of %1 need more memory than is free: they are not shown.</source>
        <translation>Las separaciones de %1 necesitan más memoria de la que hay libre: no se muestran.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsTableModel</name>
    <message>
        <source>Include</source>
        <translation>Incluir</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowPointChooser</name>
    <message>
        <source>No image selected</source>
        <translation>Ninguna imagen seleccionada</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowSlider</name>
    <message>
        <source>Use this slider to adjust the black
point of the source profiles.</source>
        <translation>Use este control deslizante para ajustar el punto
negro de los perfiles de origen.</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Punto de sombra</translation>
    </message>
</context>
<context>
    <name>ov::app::CSharpeningControls</name>
    <message>
        <source>Use Sharpening</source>
        <translation>Usar enfoque</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Intensidad:</translation>
    </message>
</context>
<context>
    <name>ov::app::CShuffleSimpleDlg</name>
    <message>
        <source>Cut</source>
        <translation>Para corte</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>Easy Cut</source>
        <translation>Para corte fácil</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Reordenar al azar</translation>
    </message>
    <message>
        <source>Shuffle algorithm</source>
        <translation>Algoritmo de reordenación</translation>
    </message>
</context>
<context>
    <name>ov::app::CSizeSliderPopup</name>
    <message>
        <source>Size of icons</source>
        <translation>Tamaño de los iconos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Size of the icon</source>
        <translation>Tamaño del icono</translation>
    </message>
    <message>
        <source>Size of the font</source>
        <translation>Tamaño de la fuente</translation>
    </message>
    <message>
        <source>Icons:</source>
        <translation>Iconos:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
</context>
<context>
    <name>ov::app::CSmartCropPalette</name>
    <message>
        <source>Crop Palette</source>
        <translation>Paleta de recorte</translation>
    </message>
    <message>
        <source>Photo sizes</source>
        <translation>Tamaños de foto</translation>
    </message>
    <message>
        <source>Keep size/aspect ratio</source>
        <translation>Mantener tamaño/relación de aspecto</translation>
    </message>
    <message>
        <source>Keep size and aspect ratio of crop frame</source>
        <translation>Mantener el tamaño y la relación de aspecto del marco de recorte</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
</context>
<context>
    <name>ov::app::CSmartCropWnd</name>
    <message>
        <source>Smart Crop</source>
        <translation>Recorte inteligente</translation>
    </message>
</context>
<context>
    <name>ov::app::CStepAndRepeatProperties</name>
    <message>
        <source>Step and Repeat</source>
        <translation>Paso y repetición</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Paso:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Espacio:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Half drop</source>
        <translation>Medio salto</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Desplazado</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ninguna imagen seleccionada</translation>
    </message>
    <message>
        <source>Step %1 time(s), Repeat %2 time(s)</source>
        <translation>Paso %1 vez/veces, repetición %2 vez/veces</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Separación del mosaico</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Geometría del mosaico</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplateWidget</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Añadir fondo...</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Quitar fondo</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Añadir fondo</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplatesWnd</name>
    <message>
        <source>Templates Editor</source>
        <translation>Editor de plantillas</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Can&apos;t read template %1</source>
        <translation>No se puede leer la plantilla %1</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Current template contains no frames! Add frames to template before saving it.</source>
        <translation>¡La plantilla actual no contiene marcos! Añada marcos a la plantilla antes de guardarla.</translation>
    </message>
    <message>
        <source>Please provide the name for the template.</source>
        <translation>Indique el nombre de la plantilla.</translation>
    </message>
    <message>
        <source>Can&apos;t save template %1</source>
        <translation>No se puede guardar la plantilla %1</translation>
    </message>
    <message>
        <source>There is no space within the template to add new frame! Delete existing frames or reduce size of the frame to be added.</source>
        <translation>¡No hay espacio en la plantilla para añadir un marco nuevo! Elimine marcos existentes o reduzca el tamaño del marco que desea añadir.</translation>
    </message>
    <message>
        <source>A template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>El nombre de una plantilla no puede contener &quot;/&quot; ni un carácter nulo, ni ser &quot;.&quot; o &quot;..&quot;.</translation>
    </message>
    <message>
        <source>Can&apos;t read background picture %1</source>
        <translation>No se puede leer la imagen de fondo %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegion</name>
    <message>
        <source>Choose font</source>
        <translation>Elegir fuente</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegionAdvancedFeatures</name>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Sombra paralela</translation>
    </message>
    <message>
        <source>Set distance for shifting drop shadow in percent from base font size.</source>
        <translation>Defina la distancia de desplazamiento de la sombra paralela en porcentaje del tamaño de fuente base.</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegionHeader</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose font</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Font..</source>
        <translation>Fuente..</translation>
    </message>
    <message>
        <source>Advanced features..</source>
        <translation>Funciones avanzadas..</translation>
    </message>
    <message>
        <source>Advanced..</source>
        <translation>Avanzado..</translation>
    </message>
</context>
<context>
    <name>ov::app::CToneGraphFrame</name>
    <message>
        <source>Out: %1</source>
        <translation>Salida: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CTonesGradation</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradación</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>ov::app::CTransparencyProperties</name>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Opaco</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Ninguna imagen seleccionada</translation>
    </message>
    <message>
        <source>Opaque at %1 percent</source>
        <translation>Opaco al %1 por ciento</translation>
    </message>
</context>
<context>
    <name>ov::app::CTransparentPages</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Grows horizontally</source>
        <translation>Crece en horizontal</translation>
    </message>
    <message>
        <source>Grows vertically</source>
        <translation>Crece en vertical</translation>
    </message>
</context>
<context>
    <name>ov::app::CUpgraderDlg</name>
    <message>
        <source>Orvalestra Upgrader</source>
        <translation>Actualizador de Orvalestra</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Checking </source>
        <translation>Consultando </translation>
    </message>
    <message>
        <source> for updates..</source>
        <translation> en busca de actualizaciones..</translation>
    </message>
    <message>
        <source>Sorry, there was an error contacting </source>
        <translation>Se produjo un error al contactar con </translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Error in parseXML: </source>
        <translation>Error en parseXML: </translation>
    </message>
    <message>
        <source>Could not fetch info on updates, try again later.</source>
        <translation>No se pudo obtener información sobre actualizaciones; inténtelo más tarde.</translation>
    </message>
    <message>
        <source>You are already running the latest version!</source>
        <translation>¡Ya tiene la versión más reciente!</translation>
    </message>
    <message>
        <source>Newer version found: </source>
        <translation>Nueva versión encontrada: </translation>
    </message>
    <message>
        <source>Requesting release notes: </source>
        <translation>Solicitando las notas de la versión: </translation>
    </message>
    <message>
        <source>The release notes are not on a web server: the update is not offered.</source>
        <translation>Las notas de la versión no están en un servidor web: no se ofrece la actualización.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Aplicar actualización</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Descargando la versión </translation>
    </message>
    <message>
        <source> update</source>
        <translation> de la actualización</translation>
    </message>
    <message>
        <source>Orvalestra will close and launch the upgrade installer automatically.</source>
        <translation>Orvalestra se cerrará e iniciará automáticamente el instalador de la actualización.</translation>
    </message>
    <message>
        <source>The installer is not on a web server: it is not fetched.</source>
        <translation>El instalador no está en un servidor web: no se descarga.</translation>
    </message>
    <message>
        <source>Saving temporary file to: </source>
        <translation>Guardando el archivo temporal en: </translation>
    </message>
    <message>
        <source>Sorry, there was an error downloading from </source>
        <translation>Se produjo un error al descargar de </translation>
    </message>
    <message>
        <source>The installer&apos;s signature could not be verified: it was deleted and not started.</source>
        <translation>No se pudo verificar la firma del instalador: se ha eliminado y no se ha iniciado.</translation>
    </message>
    <message>
        <source>There was an error (%1) launching downloaded file.</source>
        <translation>Se produjo un error (%1) al iniciar el archivo descargado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Se canceló la descarga.</translation>
    </message>
</context>
<context>
    <name>ov::app::CWarningDoNotShowAgainDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>ov::app::CWideGamutControls</name>
    <message>
        <source>Global tint:</source>
        <translation>Tinte global:</translation>
    </message>
    <message>
        <source>Highlight tint:</source>
        <translation>Tinte de luces:</translation>
    </message>
    <message>
        <source>Shadow tint:</source>
        <translation>Tinte de sombras:</translation>
    </message>
    <message>
        <source>Split tones</source>
        <translation>Virado partido</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Restablecer...</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Tinte:</translation>
    </message>
    <message>
        <source>Load Global Toning Settings</source>
        <translation>Cargar ajustes de tinte global</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut data.</source>
        <translation>El archivo seleccionado no contiene datos de gama amplia.</translation>
    </message>
    <message>
        <source>Save Global Toning Settings</source>
        <translation>Guardar ajustes de tinte global</translation>
    </message>
    <message>
        <source>The global toning settings could not be saved to %1.</source>
        <translation>No se pudieron guardar los ajustes de tinte global en %1.</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Page</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Reordenar al azar</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Add Boundary</source>
        <translation>Añadir límite</translation>
    </message>
    <message>
        <source>Page %1 (%2, %3)</source>
        <translation>Página %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Paste template</source>
        <translation>Pegar plantilla</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Region</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Template Background</source>
        <translation>Fondo de plantilla</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply border, remove background first, then apply border and background.</source>
        <translation>La imagen actual tiene un fondo asignado y no se puede redimensionar. Para aplicar el borde, quite primero el fondo y después aplique el borde y el fondo.</translation>
    </message>
    <message>
        <source>Border could not be assigned to image with multiple step and repeats.
Assign border to single image.</source>
        <translation>No se puede asignar un borde a una imagen con varios pasos y repeticiones.
Asigne el borde a una sola imagen.</translation>
    </message>
    <message>
        <source>Border and image have different aspect ratios. Choose another border to assign.</source>
        <translation>El borde y la imagen tienen proporciones distintas. Elija otro borde.</translation>
    </message>
    <message>
        <source>Contour could not be assigned to image with multiple step and repeats.
Assign contour to single image.</source>
        <translation>No se puede asignar un contorno a una imagen con varios pasos y repeticiones.
Asigne el contorno a una sola imagen.</translation>
    </message>
    <message>
        <source>SVG contour could not be assigned to image with multiple step and repeats.
Assign SVG contour to single image.</source>
        <translation>No se puede asignar un contorno SVG a una imagen con varios pasos y repeticiones.
Asigne el contorno SVG a una sola imagen.</translation>
    </message>
    <message>
        <source>, PDF-page </source>
        <translation>, página PDF </translation>
    </message>
    <message>
        <source>, Separation </source>
        <translation>, separación </translation>
    </message>
    <message>
        <source>, background %1 x %2 @ %3, %4</source>
        <translation>, fondo %1 x %2 @ %3, %4</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply crop, remove background first, then crop image and apply background.</source>
        <translation>La imagen actual tiene un fondo asignado y no se puede redimensionar. Para recortar, quite primero el fondo y después recorte la imagen y aplique el fondo.</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10RegionsScene</name>
    <message>
        <source>Embedded profile prompt</source>
        <translation>Aviso de perfil incrustado</translation>
    </message>
    <message>
        <source>Image contains embedded profile
%1.
Do you want to use it?</source>
        <translation>La imagen contiene el perfil incrustado
%1.
¿Desea usarlo?</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fit To Margins</source>
        <translation>Ajustar a los márgenes</translation>
    </message>
    <message>
        <source>Rotating of the separation may cause misalignment in dots. Are you sure?</source>
        <translation>Girar la separación puede desalinear los puntos. ¿Está seguro?</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>The job could not be queued.</source>
        <translation>No se pudo poner el trabajo en cola.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>Delete Images</source>
        <translation>Eliminar imágenes</translation>
    </message>
    <message>
        <source>Can&apos;t deploy template %1</source>
        <translation>No se puede aplicar la plantilla %1</translation>
    </message>
    <message>
        <source>Can&apos;t deploy linked template %1</source>
        <translation>No se puede aplicar la plantilla enlazada %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Window</name>
    <message>
        <source>Reading configuration..</source>
        <translation>Leyendo la configuración..</translation>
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
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Undo/Redo</source>
        <translation>Deshacer/Rehacer</translation>
    </message>
    <message>
        <source>Borders Browser</source>
        <translation>Explorador de bordes</translation>
    </message>
    <message>
        <source>Contours Browser</source>
        <translation>Explorador de contornos</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstruir</translation>
    </message>
    <message>
        <source>Save Layout Scheme...</source>
        <translation>Guardar esquema de composición...</translation>
    </message>
    <message>
        <source>Launch queuedeck</source>
        <translation>Iniciar queuedeck</translation>
    </message>
    <message>
        <source>Listen...</source>
        <translation>Vigilar...</translation>
    </message>
    <message>
        <source>Save Snapshot...</source>
        <translation>Guardar instantánea...</translation>
    </message>
    <message>
        <source>Load Snapshot...</source>
        <translation>Cargar instantánea...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
        <translation>Pliegos</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Dominante</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Histogramas</translation>
    </message>
    <message>
        <source>Narrow/Wide gamut</source>
        <translation>Gama reducida/amplia</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Borde de galería</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Añadir página</translation>
    </message>
    <message>
        <source>Save Color Correction Data...</source>
        <translation>Guardar datos de corrección de color...</translation>
    </message>
    <message>
        <source>Load Color Correction Data...</source>
        <translation>Cargar datos de corrección de color...</translation>
    </message>
    <message>
        <source>Reset Window Positions</source>
        <translation>Restablecer posiciones de las ventanas</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Download Additional Content...</source>
        <translation>Descargar contenido adicional...</translation>
    </message>
    <message>
        <source>Add Browser</source>
        <translation>Añadir explorador</translation>
    </message>
    <message>
        <source>Remote support client...</source>
        <translation>Cliente de asistencia remota...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation>&amp;Plantillas...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Disposición de páginas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Size and Position Controls</source>
        <translation>Controles de tamaño y posición</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Dockable</source>
        <translation>Acoplable</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Load Default Color Correction Data...</source>
        <translation>Cargar datos de corrección de color predeterminados...</translation>
    </message>
    <message>
        <source>Couldn&apos;t listen to %1: %2</source>
        <translation>No se pudo vigilar %1: %2</translation>
    </message>
    <message>
        <source>Could not create ./ClrCorrect folder.</source>
        <translation>No se pudo crear la carpeta ./ClrCorrect.</translation>
    </message>
    <message>
        <source>Save Color Correction Data</source>
        <translation>Guardar datos de corrección de color</translation>
    </message>
    <message>
        <source>Load Color Correction Data</source>
        <translation>Cargar datos de corrección de color</translation>
    </message>
    <message>
        <source>%1 client...</source>
        <translation>Cliente %1...</translation>
    </message>
    <message>
        <source>About Orvalestra</source>
        <translation>Acerca de Orvalestra</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;%1&lt;/b&gt; build %2 (%3)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;, compilación %2 (%3)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configuration error. No installed printers found.</source>
        <translation>Error de configuración. No se encontraron impresoras instaladas.</translation>
    </message>
    <message>
        <source>Polling the driver...</source>
        <translation>Consultando el controlador...</translation>
    </message>
    <message>
        <source>Gathering local profiles...</source>
        <translation>Recopilando perfiles locales...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;Check for illegal characters in the file&apos;s name or path.&lt;/p&gt;&lt;p&gt;Check that zip compression was not enabled when the file was saved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Error: no se pudo abrir el archivo %1.&lt;/p&gt;&lt;p&gt;Compruebe que el nombre o la ruta del archivo no contengan caracteres no válidos.&lt;/p&gt;&lt;p&gt;Compruebe que no se activó la compresión zip al guardar el archivo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not save the color correction data to %1.</source>
        <translation>No se pudieron guardar los datos de corrección de color en %1.</translation>
    </message>
    <message>
        <source>%1 holds no color correction data that could be read.</source>
        <translation>%1 no contiene datos de corrección de color legibles.</translation>
    </message>
    <message>
        <source>Could not create ./layouts folder.</source>
        <translation>No se pudo crear la carpeta ./layouts.</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Guardar composición</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Error: no se pudo abrir el archivo %1.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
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
        <translation>%1 bytes</translation>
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
        <translation>Estas imágenes son mayores que una página de esta impresora: %1. Quedan arriba a la izquierda de la primera página y solo se imprimen en parte.</translation>
    </message>
</context>
<context>
    <name>ov::app::PrinterState</name>
    <message>
        <source>Error: couldn&apos;t contact %1, %2</source>
        <translation>Error: no se pudo contactar con %1, %2</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Error: no se puede consultar el controlador de la impresora.</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver. %1</source>
        <translation>Error: no se puede consultar el controlador de la impresora. %1</translation>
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
        <translation>El trabajo %1 no se imprimió en %2: %3</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>The job has printed to %1.</source>
        <translation>El trabajo se imprimió en %1.</translation>
    </message>
    <message>
        <source>The job has printed to a file in %1.</source>
        <translation>El trabajo se imprimió en un archivo en %1.</translation>
    </message>
</context>
<context>
    <name>ov::qt::ColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rojo oscuro</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Verde oscuro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Azul oscuro</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Cian oscuro</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Magenta oscuro</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Amarillo oscuro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark gray</source>
        <translation>Gris oscuro</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>Custom color %1</source>
        <translation>Color personalizado %1</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
</context>
</TS>
