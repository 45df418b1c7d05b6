<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CCorrectionsHR</name>
    <message>
        <source>Corrections</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>High resolution</source>
        <translation>Высокое разрешение</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Построение контура</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Цветоделение</translation>
    </message>
    <message>
        <source>%1 has no pixels to correct.</source>
        <translation>В %1 нет пикселей для коррекции.</translation>
    </message>
    <message>
        <source>There is no room for the full-resolution pixels of %1, neither in memory nor in the work folder.</source>
        <translation>Для пикселей %1 в полном разрешении нет места ни в памяти, ни в рабочей папке.</translation>
    </message>
    <message>
        <source>The full-resolution pixels of %1 could not be read.</source>
        <translation>Не удалось прочитать пиксели %1 в полном разрешении.</translation>
    </message>
    <message>
        <source>%1 -- Zoom %2%</source>
        <translation>%1 -- Масштаб %2%</translation>
    </message>
</context>
<context>
    <name>CCustomSizeDlg</name>
    <message>
        <source>Enter proper dimensions</source>
        <translation>Введите правильные размеры</translation>
    </message>
    <message>
        <source>Please enter correct </source>
        <translation>Введите корректную </translation>
    </message>
    <message>
        <source>width and height.</source>
        <translation>ширину и высоту.</translation>
    </message>
    <message>
        <source>width.</source>
        <translation>ширину.</translation>
    </message>
    <message>
        <source>height.</source>
        <translation>высоту.</translation>
    </message>
    <message>
        <source>Size is too big</source>
        <translation>Слишком большой размер</translation>
    </message>
    <message>
        <source>Chosen size is bigger than maximum printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>Выбранный размер больше максимальной области печати текущего принтера (%1 %2 на %3 %4)</translation>
    </message>
    <message>
        <source>Size is too small</source>
        <translation>Слишком маленький размер</translation>
    </message>
    <message>
        <source>Chosen size is smaller than minimal printable area of the current printer (%1 %2 by %3 %4)</source>
        <translation>Выбранный размер меньше минимальной области печати текущего принтера (%1 %2 на %3 %4)</translation>
    </message>
</context>
<context>
    <name>CLatexMediaCatalog</name>
    <message>
        <source>Substrate </source>
        <translation>Материал </translation>
    </message>
</context>
<context>
    <name>CLayoutsChooser</name>
    <message>
        <source>As is</source>
        <translation>Как есть</translation>
    </message>
    <message>
        <source>Images opened as is</source>
        <translation>Изображения открываются как есть</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>Поворачивать для размещения</translation>
    </message>
    <message>
        <source>Orvalestra will try to place images trying to rotate them if necessary</source>
        <translation>Orvalestra попытается разместить изображения, при необходимости поворачивая их</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Подогнать по размеру</translation>
    </message>
    <message>
        <source>Images opened in proof sheet grid</source>
        <translation>Изображения открываются сеткой контактного листа</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen template</source>
        <translation>Изображения открываются по выбранному шаблону</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Связанный шаблон</translation>
    </message>
    <message>
        <source>Images opened in accordance with chosen link of templates</source>
        <translation>Изображения открываются по выбранной связке шаблонов</translation>
    </message>
    <message>
        <source>Orvalestra will place images trying to rotate them if necessary</source>
        <translation>Orvalestra разместит изображения, при необходимости поворачивая их</translation>
    </message>
</context>
<context>
    <name>CPageNumberLabel</name>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
</context>
<context>
    <name>CQueryWorker</name>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Error: couldn&apos;t contact printer driver, %1</source>
        <translation>Ошибка: не удалось связаться с драйвером принтера, %1</translation>
    </message>
    <message>
        <source>Error: can&apos;t get data from the printer driver, %1</source>
        <translation>Ошибка: не удаётся получить данные от драйвера принтера, %1</translation>
    </message>
    <message>
        <source>it ended without writing an answer</source>
        <translation>он завершился, не записав ответ</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Ошибка: не удаётся опросить драйвер принтера.</translation>
    </message>
</context>
<context>
    <name>CRebuildDlg</name>
    <message>
        <source>Could not resolve printer host name.</source>
        <translation>Не удалось разрешить имя узла принтера.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect socket trying communicate with remote host</source>
        <translation>Не удалось подключить сокет для связи с удалённым узлом</translation>
    </message>
</context>
<context>
    <name>CRollOfSettings</name>
    <message>
        <source>No printer profile selected:</source>
        <translation>Профиль принтера не выбран:</translation>
    </message>
    <message>
        <source>Printer profile:</source>
        <translation>Профиль принтера:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Копии:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Печатать страницы:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Носитель</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Задаётся в драйвере</translation>
    </message>
    <message>
        <source>Sheet paper</source>
        <translation>Листовая бумага</translation>
    </message>
    <message>
        <source>Roll paper</source>
        <translation>Рулонная бумага</translation>
    </message>
    <message>
        <source>, autocut</source>
        <translation>, автообрезка</translation>
    </message>
    <message>
        <source>, honoring inked area</source>
        <translation>, по запечатываемой области</translation>
    </message>
</context>
<context>
    <name>Cv10Region</name>
    <message>
        <source>Scale</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Геометрия мозаики</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Интервал мозаики</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Copy template</source>
        <translation>Копировать шаблон</translation>
    </message>
    <message>
        <source>Copy boundary</source>
        <translation>Копировать границу</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ungroup Template</source>
        <translation>Разгруппировать шаблон</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Против часовой стрелки</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Fit Proportionally</source>
        <translation>Вписать пропорционально</translation>
    </message>
    <message>
        <source>Fill Non-Proportionally</source>
        <translation>Заполнить непропорционально</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Add boundary...</source>
        <translation>Добавить границу...</translation>
    </message>
    <message>
        <source>Reject border</source>
        <translation>Убрать обрамление</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Удалить фон</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Добавить фон</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная заливка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Галерейная натяжка</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Цветовой оттенок</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Гистограммы</translation>
    </message>
    <message>
        <source>Narrow/Wide Gamut</source>
        <translation>Узкий/широкий охват</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>High Res with Zoom in/out</source>
        <translation>Высокое разрешение с масштабированием</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Построение контура</translation>
    </message>
    <message>
        <source>Generate Separations</source>
        <translation>Создать цветоделение</translation>
    </message>
    <message>
        <source>Bring To Top</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Push To Bottom</source>
        <translation>На задний план</translation>
    </message>
</context>
<context>
    <name>Cv10RegionsScene</name>
    <message>
        <source>Pages: %1 total</source>
        <translation>Страниц: всего %1</translation>
    </message>
    <message numerus="yes">
        <source>s</source>
        <comment>ending of &quot;column&quot; and &quot;row&quot; after a count; &quot;-&quot; for none</comment>
        <translation>
            <numerusform>-</numerusform>
            <numerusform>а</numerusform>
            <numerusform>ов</numerusform>
        </translation>
    </message>
    <message>
        <source> - %1 column%2, %3 row%4</source>
        <translation> - по горизонтали %1 лист%2, по вертикали %3 лист%4</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <translation>Печать %1</translation>
    </message>
    <message>
        <source>Sending job to the queue..</source>
        <translation>Отправка задания в очередь..</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The document %1 is missing.</source>
        <translation>Документ %1 отсутствует.</translation>
    </message>
    <message>
        <source>No program was found to open %1.</source>
        <translation>Не найдена программа для открытия %1.</translation>
    </message>
</context>
<context>
    <name>PrinterTable</name>
    <message>
        <source>Error: couldn&apos;t open %1 file. Make sure to launch an OVSetup application and install at least one printer.</source>
        <translation>Ошибка: не удалось открыть файл %1. Запустите приложение OVSetup и установите хотя бы один принтер.</translation>
    </message>
    <message>
        <source>Error: get_conf() -- improper configuration file entry</source>
        <translation>Ошибка: get_conf() -- неверная запись в файле конфигурации</translation>
    </message>
    <message>
        <source>Error: there are no printers installed.</source>
        <translation>Ошибка: нет установленных принтеров.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Perceptual</source>
        <translation>Перцепционный</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Относительный колориметрический</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Absolute Colorimetric</source>
        <translation>Абсолютный колориметрический</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Спрашивать</translation>
    </message>
    <message>
        <source>, %1 copies</source>
        <translation>, копий: %1</translation>
    </message>
    <message>
        <source>, Print to file</source>
        <translation>, Печать в файл</translation>
    </message>
    <message>
        <source>, Ink limit %1</source>
        <translation>, Ограничение чернил %1</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>Downloading borders</source>
        <translation>Загрузка обрамлений</translation>
    </message>
    <message>
        <source>The &quot;Borders&quot; folder is empty. Would you like to download
the sample borders from Orvalestra web-site?</source>
        <translation>Папка «Borders» пуста. Загрузить
образцы обрамлений с веб-сайта Orvalestra?</translation>
    </message>
    <message>
        <source>Downloading shapes</source>
        <translation>Загрузка фигур</translation>
    </message>
    <message>
        <source>The &quot;Shapes&quot; folder is empty. Would you like to download
the sample shapes from Orvalestra web-site?</source>
        <translation>Папка «Shapes» пуста. Загрузить
образцы фигур с веб-сайта Orvalestra?</translation>
    </message>
    <message>
        <source>Downloading cutting images</source>
        <translation>Загрузка изображений для резки</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Printer Profile</source>
        <translation>Профиль принтера</translation>
    </message>
    <message>
        <source>Layout Settings</source>
        <translation>Параметры макета</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Свойства изображения</translation>
    </message>
    <message>
        <source>Size and Position</source>
        <translation>Размер и положение</translation>
    </message>
    <message>
        <source>Input Profiles</source>
        <translation>Входные профили</translation>
    </message>
    <message>
        <source>Step and Repeat</source>
        <translation>Мультипликация</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Точка тени</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Метки обреза</translation>
    </message>
    <message>
        <source>Cutter Settings</source>
        <translation>Параметры режущего плоттера</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The snapshot could not be saved to %1.</source>
        <translation>Не удалось сохранить снимок в %1.</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Сохранить снимок</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>Выбранные параметры не относятся ни к одному из установленных принтеров.</translation>
    </message>
    <message>
        <source>Load Snapshot</source>
        <translation>Загрузить снимок</translation>
    </message>
    <message>
        <source>Click on the circle for all colors</source>
        <translation>Щёлкните по кругу для всех цветов</translation>
    </message>
    <message>
        <source>Click on the circle for pastel colors</source>
        <translation>Щёлкните по кругу для пастельных цветов</translation>
    </message>
    <message>
        <source>To fit</source>
        <translation>По размеру</translation>
    </message>
    <message>
        <source>at 25%</source>
        <translation>при 25%</translation>
    </message>
    <message>
        <source>at 50%</source>
        <translation>при 50%</translation>
    </message>
    <message>
        <source>at 100%</source>
        <translation>при 100%</translation>
    </message>
</context>
<context>
    <name>RebuildJob</name>
    <message>
        <source>Couldn&apos;t parse job file</source>
        <translation>Не удалось разобрать файл задания</translation>
    </message>
    <message>
        <source>Couldn&apos;t rebuild region. File %1 is missing.</source>
        <translation>Не удалось восстановить область. Отсутствует файл %1.</translation>
    </message>
    <message>
        <source>Profile %1 is missing. Could not rebuild region</source>
        <translation>Отсутствует профиль %1. Не удалось восстановить область</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddBackgroundDlg</name>
    <message>
        <source>Add Background</source>
        <translation>Добавить фон</translation>
    </message>
    <message>
        <source>Background type:</source>
        <translation>Тип фона:</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная заливка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Галерейная натяжка</translation>
    </message>
    <message>
        <source>Distance From Image Edge:</source>
        <translation>Расстояние от края изображения:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Справа:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Снизу:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Симметрично</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Слева:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Сверху:</translation>
    </message>
    <message>
        <source>Frame and Solid Fill Parameters:</source>
        <translation>Параметры рамки и сплошной заливки:</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Цвет...</translation>
    </message>
    <message>
        <source>Frame Thickness:</source>
        <translation>Толщина рамки:</translation>
    </message>
    <message>
        <source>Matte Color:</source>
        <translation>Цвет паспарту:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Image Parameters:</source>
        <translation>Параметры изображения:</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Изображение...</translation>
    </message>
    <message>
        <source>Choose image to use as a background.</source>
        <translation>Выберите изображение для фона.</translation>
    </message>
    <message>
        <source>Crop:</source>
        <translation>Кадрирование:</translation>
    </message>
    <message>
        <source>Crop mode for background image.</source>
        <translation>Режим кадрирования фонового изображения.</translation>
    </message>
    <message>
        <source>Defines how the background image will be cropped or scaled to fit into the provided area.</source>
        <translation>Определяет, как фоновое изображение кадрируется или масштабируется, чтобы поместиться в отведённую область.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Кадрировать и масштабировать</translation>
    </message>
    <message>
        <source>Accomodate without crop</source>
        <translation>Вписать без кадрирования</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Прозрачность:</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Непрозрачный</translation>
    </message>
    <message>
        <source>Open Background File</source>
        <translation>Открыть файл фона</translation>
    </message>
    <message>
        <source>All supported images (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</source>
        <translation>Все поддерживаемые изображения (*.tif *.tiff *.jpg *.jpeg *.psd);;TIFF (*.tif *.tiff);;JPEG (*.jpg *.jpeg);;Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Please choose file to use as a background image</source>
        <translation>Выберите файл для фонового изображения</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddBoundaryAreaDlg</name>
    <message>
        <source>Add Boundary</source>
        <translation>Добавить границу</translation>
    </message>
    <message>
        <source>Boundary fill:</source>
        <translation>Заливка границы:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная заливка</translation>
    </message>
    <message>
        <source>Boundary dimensions</source>
        <translation>Размеры границы</translation>
    </message>
    <message>
        <source>Define by size:</source>
        <translation>Задать размером:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Define from image edge:</source>
        <translation>Задать от края изображения:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Справа:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Снизу:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Симметрично</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Слева:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Сверху:</translation>
    </message>
    <message>
        <source>Boundary color:</source>
        <translation>Цвет границы:</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Цвет...</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Please provide dimensions of the boundary area.</source>
        <translation>Укажите размеры области границы.</translation>
    </message>
</context>
<context>
    <name>ov::app::CAddFavProfileDlg</name>
    <message>
        <source>Add profile to Favorites</source>
        <translation>Добавить профиль в избранное</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Псевдоним:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>Media name:</source>
        <translation>Название носителя:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Media feed:</source>
        <translation>Подача носителя:</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvPDFProfilesSettings</name>
    <message>
        <source>Profiles for PDF images:</source>
        <translation>Профили для изображений PDF:</translation>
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
        <translation>Оттенки серого:</translation>
    </message>
    <message>
        <source>Apply OutPut Intent Action</source>
        <translation>Применять Output Intent</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
</context>
<context>
    <name>ov::app::CAdvProfilesSettings</name>
    <message>
        <source>Grayscale setup:</source>
        <translation>Настройка оттенков серого:</translation>
    </message>
    <message>
        <source>Colorize profile:</source>
        <translation>Профиль тонирования:</translation>
    </message>
    <message>
        <source>Simulation setup:</source>
        <translation>Настройка имитации:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Метод рендеринга:</translation>
    </message>
    <message>
        <source>Embedded profile action:</source>
        <translation>Действие со встроенным профилем:</translation>
    </message>
    <message>
        <source>Missing profiles/untagged TIF, JPG and PSD images:</source>
        <translation>Отсутствующие профили/изображения TIF, JPG и PSD без профиля:</translation>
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
        <translation>Оттенки серого:</translation>
    </message>
</context>
<context>
    <name>ov::app::CAlignToolButton</name>
    <message>
        <source>Click and drag to align selected images.</source>
        <translation>Щёлкните и перетащите, чтобы выровнять выбранные изображения.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Select more than one region, then choose an alignment option to align them to the first one selected.</source>
        <translation>Выберите несколько областей, затем вариант выравнивания, чтобы выровнять их по первой выбранной.</translation>
    </message>
</context>
<context>
    <name>ov::app::CAnnotationChooser</name>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печатать:</translation>
    </message>
    <message>
        <source> name</source>
        <translation> имя</translation>
    </message>
    <message>
        <source>, extension</source>
        <translation>, расширение</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source> date</source>
        <translation> дату</translation>
    </message>
    <message>
        <source> and time</source>
        <translation> и время</translation>
    </message>
    <message>
        <source>Print annotation</source>
        <translation>Печатать подпись</translation>
    </message>
    <message>
        <source>Print name</source>
        <translation>Печатать имя</translation>
    </message>
    <message>
        <source>Print date</source>
        <translation>Печатать дату</translation>
    </message>
    <message>
        <source>and extension</source>
        <translation>и расширение</translation>
    </message>
    <message>
        <source>and time</source>
        <translation>и время</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мелкий</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
</context>
<context>
    <name>ov::app::CCastControls</name>
    <message>
        <source>Color Selection</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Цветокоррекция</translation>
    </message>
    <message>
        <source>Color Saturation</source>
        <translation>Насыщенность цвета</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseOSPrinterDlg</name>
    <message>
        <source>Printer Setup</source>
        <translation>Настройка принтера</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Принтер:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Бумага:</translation>
    </message>
    <message>
        <source>Media type:</source>
        <translation>Тип носителя:</translation>
    </message>
    <message>
        <source>Tray:</source>
        <translation>Лоток:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Копии:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ориентация:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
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
        <translation>Черновое</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
</context>
<context>
    <name>ov::app::CChoosePayloadPage</name>
    <message>
        <source>Choose additional content to download:</source>
        <translation>Выберите дополнительное содержимое для загрузки:</translation>
    </message>
    <message>
        <source>Cutting Images</source>
        <translation>Изображения для резки</translation>
    </message>
    <message>
        <source>Sample images for Kerfane feature will be downloaded to:</source>
        <translation>Образцы изображений для функции Kerfane будут загружены в:</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseProfileByFav</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ov::app::CChooseProfileByName</name>
    <message>
        <source>Ink:</source>
        <translation>Чернила:</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Матовая</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Гибридная</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation>Марка:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Бумага:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Display Lighting:</source>
        <translation>Освещение при просмотре:</translation>
    </message>
    <message>
        <source>Idle..</source>
        <translation>Ожидание..</translation>
    </message>
    <message>
        <source>Download and Apply</source>
        <translation>Загрузить и применить</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Profile Sorbin is offline and will not be able to download profiles or update the index file.</source>
        <translation>Profile Sorbin не в сети и не сможет загружать профили и обновлять индексный файл.</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>Для этой установки не настроен сервер содержимого.</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>Загружено %1 из %2</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Подключение..</translation>
    </message>
    <message>
        <source>Could not login: %1</source>
        <translation>Не удалось войти: %1</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Выполнен вход на %1.</translation>
    </message>
    <message>
        <source>Acquiring list of contents at %1.</source>
        <translation>Получение списка содержимого на %1.</translation>
    </message>
    <message>
        <source>Could not get list of indices: %1</source>
        <translation>Не удалось получить список индексов: %1</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Список индексов получен..</translation>
    </message>
    <message>
        <source>No index found online for current printer.</source>
        <translation>Для текущего принтера индекс в сети не найден.</translation>
    </message>
    <message>
        <source>Index file for %1 is up to date.</source>
        <translation>Индексный файл для %1 актуален.</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Загрузка %1...</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Загрузка %1 отменена.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 загружен.</translation>
    </message>
    <message>
        <source>Can not connect to the internet. Profile Sorbin will not be able to download profiles or update the index file.</source>
        <translation>Нет подключения к интернету. Profile Sorbin не сможет загружать профили и обновлять индексный файл.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Не удаётся сохранить файл %1: %2.</translation>
    </message>
    <message>
        <source>Indices were parsed for %1 profiles..</source>
        <translation>Разобраны индексы для профилей: %1..</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Дневной свет</translation>
    </message>
    <message>
        <source>Mixed (warm)</source>
        <translation>Смешанное (тёплое)</translation>
    </message>
    <message>
        <source>Mixed (cool)</source>
        <translation>Смешанное (холодное)</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Лампа накаливания</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>Люминесцентное</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>Нет файла профиля для загрузки.</translation>
    </message>
    <message>
        <source>Profile Sorbin</source>
        <translation>Profile Sorbin</translation>
    </message>
    <message>
        <source>Profile Sorbin is turned off. Turn it on in Preferences and try again. You must be connected to the internet for this feature to work.</source>
        <translation>Profile Sorbin выключен. Включите его в параметрах и повторите попытку. Для этой функции нужно подключение к интернету.</translation>
    </message>
    <message>
        <source>The chosen profile does not exist locally and will be downloaded.</source>
        <translation>Выбранного профиля нет на компьютере, он будет загружен.</translation>
    </message>
</context>
<context>
    <name>ov::app::CCommonControls</name>
    <message>
        <source>Set Zoom</source>
        <translation>Задать масштаб</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Tone/Gradation</source>
        <translation>Тон/градация</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Цветовой оттенок</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Гистограммы</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Tools:</source>
        <translation>Инструменты:</translation>
    </message>
</context>
<context>
    <name>ov::app::CConsolePDFWindow</name>
    <message>
        <source>PDF Browser</source>
        <translation>Обозреватель PDF</translation>
    </message>
    <message>
        <source>High resolution preview:</source>
        <translation>Просмотр в высоком разрешении:</translation>
    </message>
    <message>
        <source>Couldn&apos;t open %1: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл повреждён</translation>
    </message>
</context>
<context>
    <name>ov::app::CContouringControls</name>
    <message>
        <source>Contour:</source>
        <translation>Контур:</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Огибающая</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Min. Diameter</source>
        <translation>Мин. диаметр</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Notch</source>
        <translation>Выемка</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Дополнительно:</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Exclude Interiors</source>
        <translation>Исключить внутренние области</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Детализация:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Предельная</translation>
    </message>
    <message>
        <source>Contour Correction Tools:</source>
        <translation>Инструменты коррекции контура:</translation>
    </message>
    <message>
        <source>Drawing Tool</source>
        <translation>Инструмент рисования</translation>
    </message>
    <message>
        <source>Marquee Fill Tool</source>
        <translation>Инструмент заливки рамкой</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Contour Selection Tools:</source>
        <translation>Инструменты выбора контура:</translation>
    </message>
    <message>
        <source>Contour Selection Tool</source>
        <translation>Инструмент выбора контура</translation>
    </message>
    <message>
        <source>Reject Contour</source>
        <translation>Отклонить контур</translation>
    </message>
    <message>
        <source>Revert Contour</source>
        <translation>Вернуть контур</translation>
    </message>
    <message>
        <source>Contour Cut Control:</source>
        <translation>Управление резкой по контуру:</translation>
    </message>
    <message>
        <source> tenths of mm</source>
        <translation> десятых мм</translation>
    </message>
    <message>
        <source>Kiss Cut</source>
        <translation>Надсечка</translation>
    </message>
    <message>
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Размер перемычки в десятых долях миллиметра. По умолчанию 3 десятых мм. Ноль соответствует режиму «Надсечка».</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Шаг перемычек:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Усилие:</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Размер перемычек:</translation>
    </message>
    <message>
        <source>The contours cannot be traced: %1</source>
        <translation>Не удаётся построить контуры: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CContouringHRRegion</name>
    <message>
        <source>Reject Selected Contours</source>
        <translation>Отклонить выбранные контуры</translation>
    </message>
    <message>
        <source>Revert Rejected Contours</source>
        <translation>Вернуть отклонённые контуры</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsControls</name>
    <message>
        <source>Toolset</source>
        <translation>Набор инструментов</translation>
    </message>
</context>
<context>
    <name>ov::app::CCorrectionsHR</name>
    <message>
        <source>Image After</source>
        <translation>Изображение после</translation>
    </message>
    <message>
        <source>Narrow Gamut</source>
        <translation>Узкий охват</translation>
    </message>
    <message>
        <source>Wide Gamut</source>
        <translation>Широкий охват</translation>
    </message>
    <message>
        <source>Include Printer Profile</source>
        <translation>Учитывать профиль принтера</translation>
    </message>
    <message>
        <source>Gathering high
resolution data..</source>
        <translation>Сбор данных
высокого разрешения..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The picture&apos;s colours cannot be shown: %1</source>
        <translation>Не удаётся показать цвета изображения: %1</translation>
    </message>
    <message>
        <source>Image Before</source>
        <translation>Изображение до</translation>
    </message>
    <message>
        <source>Source Image</source>
        <translation>Исходное изображение</translation>
    </message>
</context>
<context>
    <name>ov::app::CCropMarksChooser</name>
    <message>
        <source>Print crop marks</source>
        <translation>Печатать метки обреза</translation>
    </message>
    <message>
        <source>Size and shape:</source>
        <translation>Размер и форма:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Толщина:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Cut:</source>
        <translation>Рез:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <source>Symmetrical</source>
        <translation>Симметрично</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Сверху:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Снизу:</translation>
    </message>
    <message>
        <source>Side:</source>
        <translation>Сторона:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Просмотр:</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Снаружи</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Внутри</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Пересекающиеся</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>ov::app::CCustomSizeDlg</name>
    <message>
        <source>Custom size</source>
        <translation>Нестандартный размер</translation>
    </message>
    <message>
        <source>Page sizes:</source>
        <translation>Размеры страниц:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ov::app::CCutterParamsPopup</name>
    <message>
        <source>Cutter Settings</source>
        <translation>Параметры режущего плоттера</translation>
    </message>
    <message>
        <source>Cutter Specific</source>
        <translation>Особенности режущего плоттера</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>IP-address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>&lt;IP-address&gt;</source>
        <translation>&lt;IP-адрес&gt;</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Модель:</translation>
    </message>
</context>
<context>
    <name>ov::app::CCutterSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Скруглённый прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source> tenths of mm</source>
        <translation> десятых мм</translation>
    </message>
    <message>
        <source>Kiss Cut</source>
        <translation>Надсечка</translation>
    </message>
    <message>
        <source>Kerfane!:</source>
        <translation>Kerfane!:</translation>
    </message>
    <message>
        <source>Value of hanger size, expressed in tenths of millimeter. Default is 3 tenths of mm. Zero corresponds to &quot;Kiss cut&quot;.</source>
        <translation>Размер перемычки в десятых долях миллиметра. По умолчанию 3 десятых мм. Ноль соответствует режиму «Надсечка».</translation>
    </message>
    <message>
        <source>Image Protection</source>
        <translation>Защита изображения</translation>
    </message>
    <message>
        <source>Blind Cutting (skip printing)</source>
        <translation>Только резка (без печати)</translation>
    </message>
    <message>
        <source>Cut Both Boundaries and Contours</source>
        <translation>Резать границы и контуры</translation>
    </message>
    <message>
        <source>No Sorting</source>
        <translation>Без сортировки</translation>
    </message>
    <message>
        <source>Cutter Hardware Settings</source>
        <translation>Аппаратные параметры режущего плоттера</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радиус:</translation>
    </message>
    <message>
        <source>Spread:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Hanger Space:</source>
        <translation>Шаг перемычек:</translation>
    </message>
    <message>
        <source>Hanger Size:</source>
        <translation>Размер перемычек:</translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>Резка: </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>ov::app::CDownloadAndRun</name>
    <message>
        <source>Download in progress...</source>
        <translation>Идёт загрузка...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
</context>
<context>
    <name>ov::app::CFitToMarginsDlg</name>
    <message>
        <source>Fit to Margins</source>
        <translation>Вписать в поля</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>По горизонтали:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>По вертикали:</translation>
    </message>
    <message>
        <source>Invalid margins</source>
        <translation>Недопустимые поля</translation>
    </message>
    <message>
        <source>Please enter valid margins.
Minimum horizontal margin is %L1 %2, vertical is %L3 %4</source>
        <translation>Введите допустимые поля.
Минимальное поле по горизонтали %L1 %2, по вертикали %L3 %4</translation>
    </message>
</context>
<context>
    <name>ov::app::CFrameWidget</name>
    <message>
        <source>No border</source>
        <translation>Без обрамления</translation>
    </message>
    <message>
        <source>No borders were found with such aspect ratio.</source>
        <translation>Обрамления с таким соотношением сторон не найдены.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Add Frame</source>
        <translation>Добавить рамку</translation>
    </message>
    <message>
        <source>Remove Frame</source>
        <translation>Удалить рамку</translation>
    </message>
    <message>
        <source>Add background...</source>
        <translation>Добавить фон...</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Обрамление</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Group Color</source>
        <translation>Цвет группы</translation>
    </message>
    <message>
        <source>Add/Remove frame:</source>
        <translation>Добавить/удалить рамку:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Gutter X:</source>
        <translation>Зазор X:</translation>
    </message>
    <message>
        <source>Gutter Y:</source>
        <translation>Зазор Y:</translation>
    </message>
    <message>
        <source>Edit frame:</source>
        <translation>Изменить рамку:</translation>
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
        <translation>Содержимое:</translation>
    </message>
    <message>
        <source>Contents rotate:</source>
        <translation>Поворот:</translation>
    </message>
    <message>
        <source>Crop and Zoom</source>
        <translation>Обрезка и масштаб</translation>
    </message>
    <message>
        <source>Fit to size</source>
        <translation>Подогнать по размеру</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>No rotate</source>
        <translation>Без поворота</translation>
    </message>
    <message>
        <source>Rotate 90° CW</source>
        <translation>Повернуть на 90° по часовой</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Повернуть на 180°</translation>
    </message>
    <message>
        <source>Rotate 90° CCW</source>
        <translation>Повернуть на 90° против часовой</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Группы:</translation>
    </message>
    <message>
        <source>Same image for all frames</source>
        <translation>Одно фото для всех рамок</translation>
    </message>
    <message>
        <source>Unique images for all frames</source>
        <translation>Своё фото в каждой рамке</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>No borders were found with the same aspect ratio as current frame</source>
        <translation>Обрамления с соотношением сторон текущей рамки не найдены</translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation>Удалить фон</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Добавить фон...</translation>
    </message>
</context>
<context>
    <name>ov::app::CFtpProfileLoader</name>
    <message>
        <source>Downloading profile</source>
        <translation>Загрузка профиля</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>No content server is set up for this installation.</source>
        <translation>Для этой установки не настроен сервер содержимого.</translation>
    </message>
    <message>
        <source>No profile file to download.</source>
        <translation>Нет файла профиля для загрузки.</translation>
    </message>
    <message>
        <source>Connecting..</source>
        <translation>Подключение..</translation>
    </message>
    <message>
        <source>Logged onto %1.</source>
        <translation>Выполнен вход на %1.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Got list of indices..</source>
        <translation>Список индексов получен..</translation>
    </message>
    <message>
        <source>Download incomplete. Please try again.</source>
        <translation>Загрузка не завершена. Повторите попытку.</translation>
    </message>
    <message>
        <source>Downloaded.</source>
        <translation>Загружено.</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Unable to connect to the FTP server.</source>
        <translation>Не удаётся подключиться к FTP-серверу.</translation>
    </message>
    <message>
        <source>Unable to save the file: %1.</source>
        <translation>Не удалось сохранить файл: %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Downloaded %1 out of %2</source>
        <translation>Загружено %1 из %2</translation>
    </message>
</context>
<context>
    <name>ov::app::CGeneralPreferences</name>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Preview size</source>
        <translation>Размер предпросмотра</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Use thumbnails from Images&apos; pane</source>
        <translation>Использовать миниатюры панели изображений</translation>
    </message>
    <message>
        <source>Use alpha channels in PSD-files</source>
        <translation>Использовать альфа-каналы в файлах PSD</translation>
    </message>
    <message>
        <source>Set Profiles Sorbin offline</source>
        <translation>Использовать Profiles Sorbin автономно</translation>
    </message>
    <message>
        <source>Lock zoom while adding pages</source>
        <translation>Фиксировать масштаб при добавлении страниц</translation>
    </message>
    <message>
        <source>Enable Templates for V.O.K.</source>
        <translation>Включить шаблоны для V.O.K.</translation>
    </message>
    <message>
        <source>Clear canvas after submitting job to print</source>
        <translation>Очищать холст после отправки задания на печать</translation>
    </message>
    <message>
        <source>Remove all opened images and additional pages after submitting job to the queuedeck</source>
        <translation>Удалять все открытые изображения и дополнительные страницы после отправки задания в queuedeck</translation>
    </message>
    <message>
        <source>Use printer compensation</source>
        <translation>Использовать компенсацию принтера</translation>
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
        <translation>Смена языка</translation>
    </message>
    <message>
        <source>Please restart Orvalestra applications for changes to take place.</source>
        <translation>Перезапустите приложения Orvalestra, чтобы изменения вступили в силу.</translation>
    </message>
</context>
<context>
    <name>ov::app::CHistogramsControls</name>
    <message>
        <source>Use log-scale</source>
        <translation>Логарифмическая шкала</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
</context>
<context>
    <name>ov::app::CICCEntity</name>
    <message>
        <source>No profile found..</source>
        <translation>Профиль не найден..</translation>
    </message>
</context>
<context>
    <name>ov::app::CImageImportsChooser</name>
    <message>
        <source>Bounding box:</source>
        <translation>Ограничивающая рамка:</translation>
    </message>
    <message>
        <source>Photo Sizes</source>
        <translation>Размеры фото</translation>
    </message>
    <message>
        <source>Max Width:</source>
        <translation>Макс. ширина:</translation>
    </message>
    <message>
        <source>Enforce maximum width for images</source>
        <translation>Ограничить максимальную ширину изображений</translation>
    </message>
    <message>
        <source>Max Height:</source>
        <translation>Макс. высота:</translation>
    </message>
    <message>
        <source>Enforce maximum height for images</source>
        <translation>Ограничить максимальную высоту изображений</translation>
    </message>
    <message>
        <source>Center automatically</source>
        <translation>Центрировать автоматически</translation>
    </message>
    <message>
        <source>Place single image in the center of each page.</source>
        <translation>Помещать одно изображение в центр каждой страницы.</translation>
    </message>
    <message>
        <source>Crop and zoom</source>
        <translation>Кадрировать и масштабировать</translation>
    </message>
    <message>
        <source>Enlarge and crop images to optimize their placement on the page.</source>
        <translation>Увеличивать и кадрировать изображения для лучшего размещения на странице.</translation>
    </message>
    <message>
        <source>Auto flow</source>
        <translation>Автоперетекание</translation>
    </message>
    <message>
        <source>Add new pages as necessary</source>
        <translation>Добавлять новые страницы при необходимости</translation>
    </message>
    <message>
        <source>Place holders</source>
        <translation>Заполнители</translation>
    </message>
    <message>
        <source>Visually indicate how images will be placed on the page.</source>
        <translation>Наглядно показывать, как изображения будут размещены на странице.</translation>
    </message>
    <message>
        <source>Fit oversized images</source>
        <translation>Вписывать слишком большие изображения</translation>
    </message>
    <message>
        <source>Shrink images larger than printable area to fit page without rotation.</source>
        <translation>Уменьшать изображения больше области печати до размера страницы без поворота.</translation>
    </message>
    <message>
        <source>Crop to Page</source>
        <translation>Обрезать по странице</translation>
    </message>
    <message>
        <source>Crop images larger than printable area to fit page, keep scale at 100%.</source>
        <translation>Обрезать изображения больше области печати по странице, сохраняя масштаб 100%.</translation>
    </message>
    <message>
        <source>Crop image at:</source>
        <translation>Обрезать изображение:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Crop only at left side</source>
        <translation>Обрезать только слева</translation>
    </message>
    <message>
        <source>Left and Right</source>
        <translation>Слева и справа</translation>
    </message>
    <message>
        <source>Crop symmetrically at left and right</source>
        <translation>Обрезать симметрично слева и справа</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Crop only at right side</source>
        <translation>Обрезать только справа</translation>
    </message>
    <message>
        <source>Gutter:</source>
        <translation>Зазор:</translation>
    </message>
    <message>
        <source>L-R:</source>
        <translation>Л-П:</translation>
    </message>
    <message>
        <source>T-B:</source>
        <translation>В-Н:</translation>
    </message>
    <message>
        <source>Page Origin:</source>
        <translation>Начало страницы:</translation>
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
        <translation> см</translation>
    </message>
    <message>
        <source>Lock as %1%2 x %3%4</source>
        <translation>Зафиксировать %1%2 x %3%4</translation>
    </message>
    <message>
        <source>Lock width at %1%2</source>
        <translation>Зафиксировать ширину %1%2</translation>
    </message>
    <message>
        <source>Lock height at %1%2</source>
        <translation>Зафиксировать высоту %1%2</translation>
    </message>
    <message>
        <source>, L-R %1, T-B %2</source>
        <translation>, Л-П %1, В-Н %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Could not save the layout scheme %1.</source>
        <translation>Не удалось сохранить схему макета %1.</translation>
    </message>
</context>
<context>
    <name>ov::app::CIntentsChooser</name>
    <message>
        <source>Rendering intents</source>
        <translation>Методы рендеринга</translation>
    </message>
    <message>
        <source>Gray:</source>
        <translation>Оттенки серого:</translation>
    </message>
</context>
<context>
    <name>ov::app::CItemHeader</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ov::app::CLatexMediaDlg</name>
    <message>
        <source>Latex Printer Specific Options</source>
        <translation>Особые параметры латексного принтера</translation>
    </message>
    <message>
        <source>Show only loaded substrate</source>
        <translation>Показывать только загруженный материал</translation>
    </message>
    <message>
        <source>Get printer information</source>
        <translation>Получить сведения о принтере</translation>
    </message>
    <message>
        <source>Type of substrate:</source>
        <translation>Тип материала:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Printer profile: %1</source>
        <translation>Профиль принтера: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CLayoutsChooser</name>
    <message>
        <source>Layout:</source>
        <translation>Макет:</translation>
    </message>
    <message>
        <source>Layout type</source>
        <translation>Тип макета</translation>
    </message>
    <message>
        <source>Layout scheme</source>
        <translation>Схема макета</translation>
    </message>
    <message>
        <source> No name</source>
        <translation> Без имени</translation>
    </message>
    <message>
        <source>%1 (too big)</source>
        <translation>%1 (слишком большой)</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Без имени</translation>
    </message>
</context>
<context>
    <name>ov::app::CLinksWidget</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>&lt;Enter template name&gt;</source>
        <translation>&lt;Введите имя шаблона&gt;</translation>
    </message>
    <message>
        <source>Drag standalone templates here to create
a linked template. Drag templates back
to unlink them.</source>
        <translation>Перетащите сюда отдельные шаблоны, чтобы
создать связанный шаблон. Перетащите их
обратно, чтобы разорвать связь.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Saved linked templates:</source>
        <translation>Сохранённые связанные шаблоны:</translation>
    </message>
    <message>
        <source>New Linked Template</source>
        <translation>Новый связанный шаблон</translation>
    </message>
    <message>
        <source>No name provided</source>
        <translation>Имя не указано</translation>
    </message>
    <message>
        <source>Please provide the name for linked template.</source>
        <translation>Укажите имя связанного шаблона.</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message>
        <source>No templates selected</source>
        <translation>Шаблоны не выбраны</translation>
    </message>
    <message>
        <source>Please select templates to link.</source>
        <translation>Выберите шаблоны для связывания.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can&apos;t save linked template %1</source>
        <translation>Не удаётся сохранить связанный шаблон %1</translation>
    </message>
    <message>
        <source>A linked template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Имя связанного шаблона не может содержать «/» или нулевой символ, а также быть «.» или «..».</translation>
    </message>
    <message>
        <source>Linked template</source>
        <translation>Связанный шаблон</translation>
    </message>
</context>
<context>
    <name>ov::app::CListenDialog</name>
    <message>
        <source>Listen</source>
        <translation>Отслеживание</translation>
    </message>
    <message>
        <source>Listen to folder</source>
        <translation>Отслеживать папку</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Thresholds to print:</source>
        <translation>Пороги для печати:</translation>
    </message>
    <message>
        <source>Page coverage</source>
        <translation>Заполнение страницы</translation>
    </message>
    <message>
        <source>Percentage:</source>
        <translation>Процент:</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Количество изображений</translation>
    </message>
    <message>
        <source>Number of images:</source>
        <translation>Количество изображений:</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Прошло времени:</translation>
    </message>
    <message>
        <source>Hours:</source>
        <translation>Часы:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Минуты:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Choose a folder to listen to...</source>
        <translation>Выберите папку для отслеживания...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please select folder to listen to</source>
        <translation>Выберите папку для отслеживания</translation>
    </message>
</context>
<context>
    <name>ov::app::CLocalProfilesWidget</name>
    <message>
        <source>Show only:</source>
        <translation>Показывать только:</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Matte</source>
        <translation>Матовая</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Гибридная</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
</context>
<context>
    <name>ov::app::CMainToolbar</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Rotate Counter-Clockwise</source>
        <translation>Повернуть против часовой стрелки</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Повернуть по часовой стрелке</translation>
    </message>
    <message>
        <source>Flip Horizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Fit to Margins</source>
        <translation>Вписать в поля</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Вписать в страницу</translation>
    </message>
    <message>
        <source>Center on Page</source>
        <translation>Центрировать на странице</translation>
    </message>
    <message>
        <source>Restore Original Size</source>
        <translation>Восстановить исходный размер</translation>
    </message>
    <message>
        <source>Delete Region</source>
        <translation>Удалить область</translation>
    </message>
    <message>
        <source>Delete All Regions</source>
        <translation>Удалить все области</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Delete selected image?</source>
        <translation>Удалить выбранное изображение?</translation>
    </message>
    <message>
        <source>Delete ALL images on all pages?</source>
        <translation>Удалить ВСЕ изображения на всех страницах?</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaDlg</name>
    <message>
        <source>Printer Specific Options</source>
        <translation>Особые параметры принтера</translation>
    </message>
    <message>
        <source>Type of paper:</source>
        <translation>Тип бумаги:</translation>
    </message>
    <message>
        <source>Thickness of paper (0.1 mm):</source>
        <translation>Толщина бумаги (0,1 мм):</translation>
    </message>
</context>
<context>
    <name>ov::app::CMediaParserProgressDlg</name>
    <message>
        <source>Downloading data from printer..</source>
        <translation>Загрузка данных с принтера..</translation>
    </message>
</context>
<context>
    <name>ov::app::CMultiPagePDFPreview</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Pages&apos; preview:</source>
        <translation>Просмотр страниц:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
    </message>
    <message>
        <source>Pages %1 to %2</source>
        <translation>Страницы с %1 по %2</translation>
    </message>
</context>
<context>
    <name>ov::app::CMyFoldersBrowser</name>
    <message>
        <source>Up to the parent folder</source>
        <translation>Вверх на одну папку</translation>
    </message>
    <message>
        <source>Toggle between list and icon view mode</source>
        <translation>Переключить вид: список или значки</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Sort by..</source>
        <translation>Сортировать по..</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Сортировать по имени</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Сортировать по размеру</translation>
    </message>
    <message>
        <source>Sort by type</source>
        <translation>Сортировать по типу</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Сортировать по дате</translation>
    </message>
    <message>
        <source>Search..</source>
        <translation>Поиск..</translation>
    </message>
    <message>
        <source>Size of the icons..</source>
        <translation>Размер значков..</translation>
    </message>
</context>
<context>
    <name>ov::app::CNarrowGamutControls</name>
    <message>
        <source>Number of split ranges:</source>
        <translation>Число диапазонов разбиения:</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Два</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Три</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Загрузить...</translation>
    </message>
    <message>
        <source>ATC</source>
        <translation>ATC</translation>
    </message>
    <message>
        <source>Contrast Cut/Boost:</source>
        <translation>Снижение/усиление контраста:</translation>
    </message>
    <message>
        <source>Save Tint pickers&apos; settings</source>
        <translation>Сохранить настройки выбора тонирования</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The tint pickers&apos; settings could not be saved to %1.</source>
        <translation>Не удалось сохранить настройки выбора тонирования в %1.</translation>
    </message>
    <message>
        <source>Load Tint pickers&apos; settings</source>
        <translation>Загрузить настройки выбора тонирования</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut data.</source>
        <translation>Выбранный файл не содержит данных узкого охвата.</translation>
    </message>
</context>
<context>
    <name>ov::app::CPDFMultiPagesPrompt</name>
    <message>
        <source>Do you want to open all pages?</source>
        <translation>Открыть все страницы?</translation>
    </message>
    <message>
        <source>Skip this file</source>
        <translation>Пропустить этот файл</translation>
    </message>
    <message>
        <source>(Do this for all multi-page PDFs)</source>
        <translation>(Поступать так со всеми многостраничными PDF)</translation>
    </message>
    <message>
        <source>Multipage PDF: </source>
        <translation>Многостраничный PDF: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ov::app::CPagesPreferences</name>
    <message>
        <source>Use grid</source>
        <translation>Использовать сетку</translation>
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
        <translation>Привязка к:</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>Use Smart Alignment Settings</source>
        <translation>Использовать умное выравнивание</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Horizontal Center</source>
        <translation>Центр по горизонтали</translation>
    </message>
    <message>
        <source>Vertical Center</source>
        <translation>Центр по вертикали</translation>
    </message>
    <message>
        <source>Snap to pages:</source>
        <translation>Привязка к страницам:</translation>
    </message>
    <message>
        <source>Snap to images:</source>
        <translation>Привязка к изображениям:</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Развороты</translation>
    </message>
    <message>
        <source>Binding Gap:</source>
        <translation>Отступ на переплёт:</translation>
    </message>
    <message>
        <source>Use overlap:</source>
        <translation>Использовать перекрытие:</translation>
    </message>
</context>
<context>
    <name>ov::app::CPayloadDownloadDlg</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Logged onto the server.</source>
        <translation>Выполнен вход на сервер.</translation>
    </message>
    <message>
        <source>Directory changed.</source>
        <translation>Каталог изменён.</translation>
    </message>
    <message>
        <source>Acquiring list of available contents.</source>
        <translation>Получение списка доступного содержимого.</translation>
    </message>
    <message>
        <source>Got list of indices. Downloading..</source>
        <translation>Список индексов получен. Загрузка..</translation>
    </message>
    <message>
        <source>Downloading %1.</source>
        <translation>Загрузка %1.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Не удаётся сохранить файл %1: %2.</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 загружен.</translation>
    </message>
    <message>
        <source>Canceled download of %1.</source>
        <translation>Загрузка %1 отменена.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>These archives could not be unpacked:
%1</source>
        <translation>Не удалось распаковать эти архивы:
%1</translation>
    </message>
</context>
<context>
    <name>ov::app::CPayloadWizard</name>
    <message>
        <source>Additional content wizard</source>
        <translation>Мастер дополнительного содержимого</translation>
    </message>
</context>
<context>
    <name>ov::app::CPreferencesDlg</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Default Profiles</source>
        <translation>Профили по умолчанию</translation>
    </message>
    <message>
        <source>PDF Color Spaces</source>
        <translation>Цветовые пространства PDF</translation>
    </message>
    <message>
        <source>Default Intents</source>
        <translation>Методы рендеринга по умолчанию</translation>
    </message>
    <message>
        <source>Default Parameters</source>
        <translation>Параметры по умолчанию</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Use Wide Gamut Tint</source>
        <translation>Использовать тонирование широкого охвата</translation>
    </message>
    <message>
        <source>Use Narrow Gamut Tint</source>
        <translation>Использовать тонирование узкого охвата</translation>
    </message>
    <message>
        <source>Choose Wide Gamut Settings</source>
        <translation>Выбрать настройки широкого охвата</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut settings</source>
        <translation>Выбранный файл не содержит настроек широкого охвата</translation>
    </message>
    <message>
        <source>Choose Narrow Gamut settings</source>
        <translation>Выбрать настройки узкого охвата</translation>
    </message>
    <message>
        <source>Selected file contains no narrow gamut settings</source>
        <translation>Выбранный файл не содержит настроек узкого охвата</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintIntentDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Printing to %1</source>
        <translation>Печать на %1</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrintSetupChooser</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметры...</translation>
    </message>
    <message>
        <source>Print to file:</source>
        <translation>Печать в файл:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Печатать страницы:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Копии:</translation>
    </message>
    <message>
        <source>Inkset:</source>
        <translation>Набор чернил:</translation>
    </message>
    <message>
        <source>Ink limit:</source>
        <translation>Ограничение чернил:</translation>
    </message>
    <message>
        <source>Dither DPI:</source>
        <translation>DPI растрирования:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Choose a directory</source>
        <translation>Выбрать каталог</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Make sure to choose a folder to save output files.</source>
        <translation>Выберите папку для сохранения выходных файлов.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Set in Driver</source>
        <translation>Задаётся в драйвере</translation>
    </message>
</context>
<context>
    <name>ov::app::CPrinterSelector</name>
    <message>
        <source>Printer Selector</source>
        <translation>Выбор принтера</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <source>Borderless</source>
        <translation>Без полей</translation>
    </message>
    <message>
        <source>Orvalestra manages colors</source>
        <translation>Цветом управляет Orvalestra</translation>
    </message>
    <message>
        <source>Printer manages colors</source>
        <translation>Цветом управляет принтер</translation>
    </message>
    <message>
        <source>Sheet </source>
        <translation>Лист </translation>
    </message>
    <message>
        <source> Tray:</source>
        <translation> Лоток:</translation>
    </message>
    <message>
        <source>Center Margins</source>
        <translation>Центрировать поля</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Рулон</translation>
    </message>
    <message>
        <source>Autocut</source>
        <translation>Автообрезка</translation>
    </message>
    <message>
        <source>Inked area</source>
        <translation>Запечатываемая область</translation>
    </message>
    <message>
        <source>Using profile:</source>
        <translation>Используемый профиль:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Info..</source>
        <translation>Сведения..</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>When printing on roll media, page sizes less than 13.5 inches&lt;br&gt;in length may result in some paper waste unless the Inked Area&lt;br&gt;option is enabled within the Printer section of the dashboard.</source>
        <translation>При печати на рулонном носителе страницы длиной менее 13,5 дюйма&lt;br&gt;могут приводить к лишнему расходу бумаги, если не включён параметр&lt;br&gt;«Запечатываемая область» в разделе «Принтер» панели управления.</translation>
    </message>
    <message>
        <source>Make sure to turn color management
On in printer driver&apos;s settings</source>
        <translation>Включите управление цветом
в параметрах драйвера принтера</translation>
    </message>
    <message>
        <source>Make sure to turn color management
Off in printer driver&apos;s settings</source>
        <translation>Отключите управление цветом
в параметрах драйвера принтера</translation>
    </message>
    <message>
        <source>Page size: %1</source>
        <translation>Размер страницы: %1</translation>
    </message>
    <message>
        <source>Profile matches selected media type</source>
        <translation>Профиль соответствует выбранному типу носителя</translation>
    </message>
    <message>
        <source>Please select %1 media type</source>
        <translation>Выберите %1 тип носителя</translation>
    </message>
    <message>
        <source>proper</source>
        <translation>подходящий</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as</source>
        <translation>«%1» как</translation>
    </message>
</context>
<context>
    <name>ov::app::CProbeWidget</name>
    <message>
        <source>Probe:</source>
        <translation>Пробник:</translation>
    </message>
    <message>
        <source>Raw value</source>
        <translation>Исходное значение</translation>
    </message>
    <message>
        <source>Before (%)</source>
        <translation>До (%)</translation>
    </message>
    <message>
        <source>After (%)</source>
        <translation>После (%)</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfileInfo</name>
    <message>
        <source>No Embedded Profile</source>
        <translation>Нет встроенного профиля</translation>
    </message>
</context>
<context>
    <name>ov::app::CProfilesChooser</name>
    <message>
        <source>Choose by profile</source>
        <translation>Выбор по профилю</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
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
        <translation>Встроенный:</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Назначенный:</translation>
    </message>
    <message>
        <source>Intent:</source>
        <translation>Метод рендеринга:</translation>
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
        <translation>Оттенки серого:</translation>
    </message>
    <message>
        <source>Proofer:</source>
        <translation>Цветопроба:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Apply (%1)</source>
        <translation>Применить (%1)</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Using embedded</source>
        <translation>Используется встроенный</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Изображение не выбрано</translation>
    </message>
    <message>
        <source>Output Intent Applied</source>
        <translation>Применён Output Intent</translation>
    </message>
    <message>
        <source>Embedded profile applied</source>
        <translation>Применён встроенный профиль</translation>
    </message>
    <message>
        <source>External profile applied</source>
        <translation>Применён внешний профиль</translation>
    </message>
    <message>
        <source>No profile applied</source>
        <translation>Профиль не применён</translation>
    </message>
</context>
<context>
    <name>ov::app::CPropertiesPalette</name>
    <message>
        <source>Image X</source>
        <translation>Изображение X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Ш</translation>
    </message>
    <message>
        <source>H</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Guide Position</source>
        <translation>Положение направляющей</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Tight Shuffle</source>
        <translation>Плотное перемешивание</translation>
    </message>
    <message>
        <source>Cut Shuffle</source>
        <translation>Перемешивание для резки</translation>
    </message>
    <message>
        <source>Easy Cut Shuffle</source>
        <translation>Перемешивание для простой резки</translation>
    </message>
</context>
<context>
    <name>ov::app::CRebuildDlg</name>
    <message>
        <source>Choose job to rebuild:</source>
        <translation>Выберите задание для восстановления:</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Time posted</source>
        <translation>Время отправки</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Передано</translation>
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
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ov::app::CRollOfSettings</name>
    <message>
        <source>Open queuedeck</source>
        <translation>Открыть queuedeck</translation>
    </message>
    <message>
        <source>Name of the current layout</source>
        <translation>Имя текущего макета</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print current layout</source>
        <translation>Печать текущего макета</translation>
    </message>
    <message>
        <source>Job Name:</source>
        <translation>Имя задания:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>To change printer or media parameters (paper size, borders, margins etc) please switch to non-template mode.</source>
        <translation>Чтобы изменить принтер или параметры носителя (размер бумаги, поля, отступы и т. д.), выйдите из режима шаблона.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Chosen settings do not belong to any of installed printers.</source>
        <translation>Выбранные параметры не относятся ни к одному из установленных принтеров.</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>Перцепционный</translation>
    </message>
    <message>
        <source>Relative Colorimetric</source>
        <translation>Относительный колориметрический</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Absolute colorimetric</source>
        <translation>Абсолютный колориметрический</translation>
    </message>
</context>
<context>
    <name>ov::app::CRulerFiller</name>
    <message>
        <source>Click and drag to set layout of pages.</source>
        <translation>Щёлкните и перетащите, чтобы задать расположение страниц.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSaveContourDlg</name>
    <message>
        <source>Save Contour</source>
        <translation>Сохранить контур</translation>
    </message>
    <message>
        <source>Save raster and contour as a PSD-file</source>
        <translation>Сохранить растр и контур в файл PSD</translation>
    </message>
    <message>
        <source>Save contour only</source>
        <translation>Сохранить только контур</translation>
    </message>
    <message>
        <source>Choose folder..</source>
        <translation>Выбрать папку..</translation>
    </message>
    <message>
        <source>Choose folder to save a file</source>
        <translation>Выберите папку для сохранения файла</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please enter the name of the file to save.</source>
        <translation>Введите имя файла для сохранения.</translation>
    </message>
    <message>
        <source>The contour could not be written to %1.</source>
        <translation>Не удалось записать контур в %1.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Не удалось сохранить изображение: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CScaleProperties</name>
    <message>
        <source>Size and Position</source>
        <translation>Размер и положение</translation>
    </message>
    <message>
        <source>X Pos:</source>
        <translation>Поз. X:</translation>
    </message>
    <message>
        <source>Y Pos:</source>
        <translation>Поз. Y:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>H Scale:</source>
        <translation>Масштаб по гор.:</translation>
    </message>
    <message>
        <source>V Scale:</source>
        <translation>Масштаб по верт.:</translation>
    </message>
    <message>
        <source>Constrain Proportions</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Изображение не выбрано</translation>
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
        <translation>Условия поиска</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон поиска</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Шаблон поиска:</translation>
    </message>
    <message>
        <source>&lt;Pattern&gt;</source>
        <translation>&lt;Шаблон поиска&gt;</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsControls</name>
    <message>
        <source>Separations:</source>
        <translation>Цветоделение:</translation>
    </message>
    <message>
        <source>Exclude CMYK</source>
        <translation>Исключить CMYK</translation>
    </message>
    <message>
        <source>Render preview at printer dpi</source>
        <translation>Просмотр в разрешении принтера</translation>
    </message>
    <message>
        <source>Convert to Grayscale</source>
        <translation>Преобразовать в оттенки серого</translation>
    </message>
    <message>
        <source>Dot Gain:</source>
        <translation>Растискивание:</translation>
    </message>
    <message>
        <source>All rows as current</source>
        <translation>Все строки как текущая</translation>
    </message>
    <message>
        <source>Produce white undercolor</source>
        <translation>Создать белую подложку</translation>
    </message>
    <message>
        <source> pts</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Построить</translation>
    </message>
    <message>
        <source>White Color:</source>
        <translation>Белый цвет:</translation>
    </message>
    <message>
        <source>Choke:</source>
        <translation>Сужение:</translation>
    </message>
    <message>
        <source>Use recommended LPI and angle</source>
        <translation>Рекомендуемые LPI и угол</translation>
    </message>
    <message>
        <source>Mesh count:</source>
        <translation>Сетка:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Save Separations Settings</source>
        <translation>Сохранить настройки цветоделения</translation>
    </message>
    <message>
        <source>The separations settings could not be written to %1.</source>
        <translation>Не удалось записать настройки цветоделения в %1.</translation>
    </message>
    <message>
        <source>The separations settings could not be read from %1.</source>
        <translation>Не удалось прочитать настройки цветоделения из %1.</translation>
    </message>
    <message>
        <source>%1 is not a whole separations settings document: only the screens before its fault were loaded.</source>
        <translation>%1 — неполный документ настроек цветоделения: загружены только растры до ошибки в нём.</translation>
    </message>
    <message>
        <source>Choose Separations Settings</source>
        <translation>Выбрать настройки цветоделения</translation>
    </message>
    <message>
        <source>Separations</source>
        <translation>Цветоделение</translation>
    </message>
    <message>
        <source>The separations could not be placed on the layout.</source>
        <translation>Не удалось поместить цветоделение в макет.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsHRRegion</name>
    <message>
        <source>Analyzing separations..</source>
        <translation>Анализ цветоделения..</translation>
    </message>
    <message>
        <source>Rendering high
resolution separations..</source>
        <translation>Построение цветоделения
в высоком разрешении..</translation>
    </message>
    <message>
        <source>The separations of %1 need more memory than is free: they are not shown.</source>
        <translation>Для цветоделения %1 нужно больше памяти, чем свободно: оно не показано.</translation>
    </message>
</context>
<context>
    <name>ov::app::CSeparationsTableModel</name>
    <message>
        <source>Include</source>
        <translation>Включить</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowPointChooser</name>
    <message>
        <source>No image selected</source>
        <translation>Изображение не выбрано</translation>
    </message>
</context>
<context>
    <name>ov::app::CShadowSlider</name>
    <message>
        <source>Use this slider to adjust the black
point of the source profiles.</source>
        <translation>Этот ползунок регулирует точку
чёрного исходных профилей.</translation>
    </message>
    <message>
        <source>Shadow Point</source>
        <translation>Точка тени</translation>
    </message>
</context>
<context>
    <name>ov::app::CSharpeningControls</name>
    <message>
        <source>Use Sharpening</source>
        <translation>Использовать резкость</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Радиус:</translation>
    </message>
    <message>
        <source>Magnitude:</source>
        <translation>Сила:</translation>
    </message>
</context>
<context>
    <name>ov::app::CShuffleSimpleDlg</name>
    <message>
        <source>Cut</source>
        <translation>Для резки</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>Плотно</translation>
    </message>
    <message>
        <source>Easy Cut</source>
        <translation>Для простой резки</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перемешать</translation>
    </message>
    <message>
        <source>Shuffle algorithm</source>
        <translation>Алгоритм перемешивания</translation>
    </message>
</context>
<context>
    <name>ov::app::CSizeSliderPopup</name>
    <message>
        <source>Size of icons</source>
        <translation>Размер значков</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Size of the icon</source>
        <translation>Размер значка</translation>
    </message>
    <message>
        <source>Size of the font</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Icons:</source>
        <translation>Значки:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
</context>
<context>
    <name>ov::app::CSmartCropPalette</name>
    <message>
        <source>Crop Palette</source>
        <translation>Палитра кадрирования</translation>
    </message>
    <message>
        <source>Photo sizes</source>
        <translation>Размеры фото</translation>
    </message>
    <message>
        <source>Keep size/aspect ratio</source>
        <translation>Сохранять размер/соотношение сторон</translation>
    </message>
    <message>
        <source>Keep size and aspect ratio of crop frame</source>
        <translation>Сохранять размер и соотношение сторон рамки кадрирования</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
</context>
<context>
    <name>ov::app::CSmartCropWnd</name>
    <message>
        <source>Smart Crop</source>
        <translation>Умное кадрирование</translation>
    </message>
</context>
<context>
    <name>ov::app::CStepAndRepeatProperties</name>
    <message>
        <source>Step and Repeat</source>
        <translation>Мультипликация</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Шаг:</translation>
    </message>
    <message>
        <source>Space:</source>
        <translation>Промежуток:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Повтор:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Плитка</translation>
    </message>
    <message>
        <source>Half drop</source>
        <translation>Полусдвиг</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Сдвиг</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Изображение не выбрано</translation>
    </message>
    <message>
        <source>Step %1 time(s), Repeat %2 time(s)</source>
        <translation>Шаг: %1 раз, повтор: %2 раз</translation>
    </message>
    <message>
        <source>Tile Spacing</source>
        <translation>Интервал мозаики</translation>
    </message>
    <message>
        <source>Tile Geometry</source>
        <translation>Геометрия мозаики</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplateWidget</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Add Background...</source>
        <translation>Добавить фон...</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Remove background</source>
        <translation>Удалить фон</translation>
    </message>
    <message>
        <source>Add background</source>
        <translation>Добавить фон</translation>
    </message>
</context>
<context>
    <name>ov::app::CTemplatesWnd</name>
    <message>
        <source>Templates Editor</source>
        <translation>Редактор шаблонов</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Связки</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Can&apos;t read template %1</source>
        <translation>Не удаётся прочитать шаблон %1</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Current template contains no frames! Add frames to template before saving it.</source>
        <translation>В текущем шаблоне нет рамок! Добавьте рамки в шаблон перед сохранением.</translation>
    </message>
    <message>
        <source>Please provide the name for the template.</source>
        <translation>Укажите имя шаблона.</translation>
    </message>
    <message>
        <source>Can&apos;t save template %1</source>
        <translation>Не удаётся сохранить шаблон %1</translation>
    </message>
    <message>
        <source>There is no space within the template to add new frame! Delete existing frames or reduce size of the frame to be added.</source>
        <translation>В шаблоне нет места для новой рамки! Удалите существующие рамки или уменьшите размер добавляемой.</translation>
    </message>
    <message>
        <source>A template&apos;s name can&apos;t contain &quot;/&quot; or a null character, nor be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Имя шаблона не может содержать «/» или нулевой символ, а также быть «.» или «..».</translation>
    </message>
    <message>
        <source>Can&apos;t read background picture %1</source>
        <translation>Не удаётся прочитать фоновое изображение %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegion</name>
    <message>
        <source>Choose font</source>
        <translation>Выбрать шрифт</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegionAdvancedFeatures</name>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Прозрачность:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>Выравнивание:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Падающая тень</translation>
    </message>
    <message>
        <source>Set distance for shifting drop shadow in percent from base font size.</source>
        <translation>Задаёт смещение падающей тени в процентах от базового размера шрифта.</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Расстояние:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
</context>
<context>
    <name>ov::app::CTextRegionHeader</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Font..</source>
        <translation>Шрифт..</translation>
    </message>
    <message>
        <source>Advanced features..</source>
        <translation>Дополнительные функции..</translation>
    </message>
    <message>
        <source>Advanced..</source>
        <translation>Дополнительно..</translation>
    </message>
</context>
<context>
    <name>ov::app::CToneGraphFrame</name>
    <message>
        <source>Out: %1</source>
        <translation>Выход: %1</translation>
    </message>
</context>
<context>
    <name>ov::app::CTonesGradation</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Градация</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
</context>
<context>
    <name>ov::app::CTransparencyProperties</name>
    <message>
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Непрозрачный</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Изображение не выбрано</translation>
    </message>
    <message>
        <source>Opaque at %1 percent</source>
        <translation>Непрозрачность %1 процентов</translation>
    </message>
</context>
<context>
    <name>ov::app::CTransparentPages</name>
    <message>
        <source>%1 by %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Grows horizontally</source>
        <translation>Растёт по горизонтали</translation>
    </message>
    <message>
        <source>Grows vertically</source>
        <translation>Растёт по вертикали</translation>
    </message>
</context>
<context>
    <name>ov::app::CUpgraderDlg</name>
    <message>
        <source>Orvalestra Upgrader</source>
        <translation>Обновление Orvalestra</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Поиск обновлений...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Checking </source>
        <translation>Проверка </translation>
    </message>
    <message>
        <source> for updates..</source>
        <translation> на наличие обновлений..</translation>
    </message>
    <message>
        <source>Sorry, there was an error contacting </source>
        <translation>Ошибка при обращении к </translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Error in parseXML: </source>
        <translation>Ошибка в parseXML: </translation>
    </message>
    <message>
        <source>Could not fetch info on updates, try again later.</source>
        <translation>Не удалось получить сведения об обновлениях, повторите попытку позже.</translation>
    </message>
    <message>
        <source>You are already running the latest version!</source>
        <translation>У вас уже установлена последняя версия!</translation>
    </message>
    <message>
        <source>Newer version found: </source>
        <translation>Найдена новая версия: </translation>
    </message>
    <message>
        <source>Requesting release notes: </source>
        <translation>Запрос примечаний к выпуску: </translation>
    </message>
    <message>
        <source>The release notes are not on a web server: the update is not offered.</source>
        <translation>Примечания к выпуску находятся не на веб-сервере: обновление не предлагается.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Apply Update</source>
        <translation>Установить обновление</translation>
    </message>
    <message>
        <source>Downloading </source>
        <translation>Загрузка версии </translation>
    </message>
    <message>
        <source> update</source>
        <translation> для обновления</translation>
    </message>
    <message>
        <source>Orvalestra will close and launch the upgrade installer automatically.</source>
        <translation>Orvalestra закроется и автоматически запустит программу установки обновления.</translation>
    </message>
    <message>
        <source>The installer is not on a web server: it is not fetched.</source>
        <translation>Программа установки находится не на веб-сервере: она не загружается.</translation>
    </message>
    <message>
        <source>Saving temporary file to: </source>
        <translation>Сохранение временного файла в: </translation>
    </message>
    <message>
        <source>Sorry, there was an error downloading from </source>
        <translation>Ошибка при загрузке с </translation>
    </message>
    <message>
        <source>The installer&apos;s signature could not be verified: it was deleted and not started.</source>
        <translation>Не удалось проверить подпись программы установки: она удалена и не запущена.</translation>
    </message>
    <message>
        <source>There was an error (%1) launching downloaded file.</source>
        <translation>Ошибка (%1) при запуске загруженного файла.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
</context>
<context>
    <name>ov::app::CWarningDoNotShowAgainDlg</name>
    <message>
        <source>Do not show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
</context>
<context>
    <name>ov::app::CWideGamutControls</name>
    <message>
        <source>Global tint:</source>
        <translation>Общее тонирование:</translation>
    </message>
    <message>
        <source>Highlight tint:</source>
        <translation>Тонирование светов:</translation>
    </message>
    <message>
        <source>Shadow tint:</source>
        <translation>Тонирование теней:</translation>
    </message>
    <message>
        <source>Split tones</source>
        <translation>Раздельное тонирование</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>Загрузить...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Сбросить...</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Тонирование:</translation>
    </message>
    <message>
        <source>Load Global Toning Settings</source>
        <translation>Загрузить настройки общего тонирования</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Selected file contains no wide gamut data.</source>
        <translation>Выбранный файл не содержит данных широкого охвата.</translation>
    </message>
    <message>
        <source>Save Global Toning Settings</source>
        <translation>Сохранить настройки общего тонирования</translation>
    </message>
    <message>
        <source>The global toning settings could not be saved to %1.</source>
        <translation>Не удалось сохранить настройки общего тонирования в %1.</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Page</name>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Перемешать</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Add Boundary</source>
        <translation>Добавить границу</translation>
    </message>
    <message>
        <source>Page %1 (%2, %3)</source>
        <translation>Страница %1 (%2, %3)</translation>
    </message>
    <message>
        <source>Paste template</source>
        <translation>Вставить шаблон</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Region</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Граница</translation>
    </message>
    <message>
        <source>Template Background</source>
        <translation>Фон шаблона</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply border, remove background first, then apply border and background.</source>
        <translation>У текущего изображения есть фон, и его размер нельзя изменить. Чтобы применить обрамление, сначала удалите фон, затем примените обрамление и фон.</translation>
    </message>
    <message>
        <source>Border could not be assigned to image with multiple step and repeats.
Assign border to single image.</source>
        <translation>Нельзя назначить обрамление изображению с мультипликацией.
Назначьте обрамление одиночному изображению.</translation>
    </message>
    <message>
        <source>Border and image have different aspect ratios. Choose another border to assign.</source>
        <translation>У обрамления и изображения разные пропорции. Выберите другое обрамление.</translation>
    </message>
    <message>
        <source>Contour could not be assigned to image with multiple step and repeats.
Assign contour to single image.</source>
        <translation>Нельзя назначить контур изображению с мультипликацией.
Назначьте контур одиночному изображению.</translation>
    </message>
    <message>
        <source>SVG contour could not be assigned to image with multiple step and repeats.
Assign SVG contour to single image.</source>
        <translation>Нельзя назначить SVG-контур изображению с мультипликацией.
Назначьте SVG-контур одиночному изображению.</translation>
    </message>
    <message>
        <source>, PDF-page </source>
        <translation>, страница PDF </translation>
    </message>
    <message>
        <source>, Separation </source>
        <translation>, цветоделение </translation>
    </message>
    <message>
        <source>, background %1 x %2 @ %3, %4</source>
        <translation>, фон %1 x %2 @ %3, %4</translation>
    </message>
    <message>
        <source>Current image has background assigned and could not be resized. To apply crop, remove background first, then crop image and apply background.</source>
        <translation>У текущего изображения есть фон, и его размер нельзя изменить. Чтобы кадрировать, сначала удалите фон, затем кадрируйте изображение и примените фон.</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10RegionsScene</name>
    <message>
        <source>Embedded profile prompt</source>
        <translation>Встроенный профиль</translation>
    </message>
    <message>
        <source>Image contains embedded profile
%1.
Do you want to use it?</source>
        <translation>Изображение содержит встроенный профиль
%1.
Использовать его?</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Fit To Margins</source>
        <translation>Вписать в поля</translation>
    </message>
    <message>
        <source>Rotating of the separation may cause misalignment in dots. Are you sure?</source>
        <translation>Поворот цветоделения может сместить точки растра. Продолжить?</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>The job could not be queued.</source>
        <translation>Не удалось поставить задание в очередь.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Delete Images</source>
        <translation>Удалить изображения</translation>
    </message>
    <message>
        <source>Can&apos;t deploy template %1</source>
        <translation>Не удаётся применить шаблон %1</translation>
    </message>
    <message>
        <source>Can&apos;t deploy linked template %1</source>
        <translation>Не удаётся применить связанный шаблон %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
</context>
<context>
    <name>ov::app::Cv10Window</name>
    <message>
        <source>Reading configuration..</source>
        <translation>Чтение конфигурации..</translation>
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
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Undo/Redo</source>
        <translation>Отмена/Повтор</translation>
    </message>
    <message>
        <source>Borders Browser</source>
        <translation>Обозреватель обрамлений</translation>
    </message>
    <message>
        <source>Contours Browser</source>
        <translation>Обозреватель контуров</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Save Layout Scheme...</source>
        <translation>Сохранить схему макета...</translation>
    </message>
    <message>
        <source>Launch queuedeck</source>
        <translation>Запустить queuedeck</translation>
    </message>
    <message>
        <source>Listen...</source>
        <translation>Отслеживать...</translation>
    </message>
    <message>
        <source>Save Snapshot...</source>
        <translation>Сохранить снимок...</translation>
    </message>
    <message>
        <source>Load Snapshot...</source>
        <translation>Загрузить снимок...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Проверить обновления...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Spreads</source>
        <translation>Развороты</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Cast</source>
        <translation>Цветовой оттенок</translation>
    </message>
    <message>
        <source>Histograms</source>
        <translation>Гистограммы</translation>
    </message>
    <message>
        <source>Narrow/Wide gamut</source>
        <translation>Узкий/широкий охват</translation>
    </message>
    <message>
        <source>Sharpening</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Граница</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошная заливка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Gallery Wrap</source>
        <translation>Галерейная натяжка</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Save Color Correction Data...</source>
        <translation>Сохранить данные цветокоррекции...</translation>
    </message>
    <message>
        <source>Load Color Correction Data...</source>
        <translation>Загрузить данные цветокоррекции...</translation>
    </message>
    <message>
        <source>Reset Window Positions</source>
        <translation>Сбросить положение окон</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Устранение неполадок</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Download Additional Content...</source>
        <translation>Загрузить дополнительное содержимое...</translation>
    </message>
    <message>
        <source>Add Browser</source>
        <translation>Добавить обозреватель</translation>
    </message>
    <message>
        <source>Remote support client...</source>
        <translation>Клиент удалённой поддержки...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation>&amp;Шаблоны...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Расположение страниц</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Size and Position Controls</source>
        <translation>Элементы размера и положения</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Показывать</translation>
    </message>
    <message>
        <source>Dockable</source>
        <translation>Закрепляемая</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Load Default Color Correction Data...</source>
        <translation>Загрузить данные цветокоррекции по умолчанию...</translation>
    </message>
    <message>
        <source>Couldn&apos;t listen to %1: %2</source>
        <translation>Не удалось отслеживать %1: %2</translation>
    </message>
    <message>
        <source>Could not create ./ClrCorrect folder.</source>
        <translation>Не удалось создать папку ./ClrCorrect.</translation>
    </message>
    <message>
        <source>Save Color Correction Data</source>
        <translation>Сохранить данные цветокоррекции</translation>
    </message>
    <message>
        <source>Load Color Correction Data</source>
        <translation>Загрузить данные цветокоррекции</translation>
    </message>
    <message>
        <source>%1 client...</source>
        <translation>Клиент %1...</translation>
    </message>
    <message>
        <source>About Orvalestra</source>
        <translation>О программе Orvalestra</translation>
    </message>
    <message>
        <source>&lt;p&gt;The &lt;b&gt;%1&lt;/b&gt; build %2 (%3)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;, сборка %2 (%3)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Configuration error. No installed printers found.</source>
        <translation>Ошибка конфигурации. Установленные принтеры не найдены.</translation>
    </message>
    <message>
        <source>Polling the driver...</source>
        <translation>Опрос драйвера...</translation>
    </message>
    <message>
        <source>Gathering local profiles...</source>
        <translation>Сбор локальных профилей...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Orvalestra 12.0</source>
        <translation>Orvalestra 12.0</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;Check for illegal characters in the file&apos;s name or path.&lt;/p&gt;&lt;p&gt;Check that zip compression was not enabled when the file was saved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ошибка: не удалось открыть файл %1.&lt;/p&gt;&lt;p&gt;Проверьте, нет ли недопустимых символов в имени файла или пути.&lt;/p&gt;&lt;p&gt;Убедитесь, что при сохранении файла не было включено сжатие zip.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Could not save the color correction data to %1.</source>
        <translation>Не удалось сохранить данные цветокоррекции в %1.</translation>
    </message>
    <message>
        <source>%1 holds no color correction data that could be read.</source>
        <translation>%1 не содержит читаемых данных цветокоррекции.</translation>
    </message>
    <message>
        <source>Could not create ./layouts folder.</source>
        <translation>Не удалось создать папку ./layouts.</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Сохранить макет</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error: couldn&apos;t open file %1.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ошибка: не удалось открыть файл %1.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ov::app::DisplayTexts</name>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>1 KiB</source>
        <translation>1 КиБ</translation>
    </message>
    <message>
        <source>%1 KiBs</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>1 MiB</source>
        <translation>1 МиБ</translation>
    </message>
    <message>
        <source>%1 MiBs</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>1 GiB</source>
        <translation>1 ГиБ</translation>
    </message>
    <message>
        <source>%1 GiBs</source>
        <translation>%1 ГиБ</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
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
        <translation>Эти изображения больше страницы этого принтера: %1. Они стоят в левом верхнем углу первой страницы и печатаются лишь частично.</translation>
    </message>
</context>
<context>
    <name>ov::app::PrinterState</name>
    <message>
        <source>Error: couldn&apos;t contact %1, %2</source>
        <translation>Ошибка: не удалось связаться с %1, %2</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver.</source>
        <translation>Ошибка: не удаётся опросить драйвер принтера.</translation>
    </message>
    <message>
        <source>Error: can&apos;t query printer driver. %1</source>
        <translation>Ошибка: не удаётся опросить драйвер принтера. %1</translation>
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
        <translation>Задание %1 не напечатано на %2: %3</translation>
    </message>
    <message>
        <source>Print failed</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Напечатано</translation>
    </message>
    <message>
        <source>The job has printed to %1.</source>
        <translation>Задание напечатано на %1.</translation>
    </message>
    <message>
        <source>The job has printed to a file in %1.</source>
        <translation>Задание напечатано в файл в %1.</translation>
    </message>
</context>
<context>
    <name>ov::qt::ColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Тёмно-красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Тёмно-зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Тёмно-голубой</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Тёмно-пурпурный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Тёмно-жёлтый</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Dark gray</source>
        <translation>Тёмно-серый</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Светло-серый</translation>
    </message>
    <message>
        <source>Custom color %1</source>
        <translation>Особый цвет %1</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Другие...</translation>
    </message>
</context>
</TS>
