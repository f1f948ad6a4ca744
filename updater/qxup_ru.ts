<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainForm</name>
    <message>
        <location filename="qxupform.ui" line="+6"/>
        <source>QX Updater</source>
        <translation>QX Updater</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set serial number</source>
        <translation>Запись серийного номера</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Serial</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ROM update (Advanced)</source>
        <translation>Обновление ПО (расширенное)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>RPD file</source>
        <translation>Файл RPD</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+25"/>
        <location line="+26"/>
        <location line="+34"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Flash RPD</source>
        <translation>Прошить RPD</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>BIN file</source>
        <translation>Файл BIN</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Flash BIN</source>
        <translation>Прошить BIN</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>FS files</source>
        <translation>Файлы ФС</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Flash FS</source>
        <translation>Прошить ФС</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ROM update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ROM</source>
        <translation>Файл ПО</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Flash ROM</source>
        <translation>Прошить ПО</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location filename="qxupform.cpp" line="+79"/>
        <source>not a port name</source>
        <translation>это не имя порта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no such device</source>
        <translation>нет такого устройства</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the port is in use by another program</source>
        <translation>порт занят другой программой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no permission to open the port</source>
        <translation>нет прав на открытие порта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a serial port</source>
        <translation>это не последовательный порт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the system refused to open the port</source>
        <translation>система не дала открыть порт</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Serial port opened</source>
        <translation>Последовательный порт открыт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU version</source>
        <translation>Версия ЦП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPGA version</source>
        <translation>Версия ПЛИС</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select ROM file to start updating.</source>
        <translation>Выберите файл ПО, чтобы начать обновление.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect to device.</source>
        <translation>Подключитесь к прибору.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file error.</source>
        <translation>Ошибка открытия файла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong file format.</source>
        <translation>Неверный формат файла.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FS updating finished.</source>
        <translation>Обновление файловой системы завершено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPGA updating finished.</source>
        <translation>Обновление ПЛИС завершено.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU updating finished.</source>
        <translation>Обновление ЦП завершено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device updating finished.</source>
        <translation>Обновление прибора завершено.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning FPGA flash memory.</source>
        <translation>Очистка флеш-памяти ПЛИС.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error on trying to clean FPGA flash memory.</source>
        <translation>Ошибка при попытке очистить флеш-память ПЛИС.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning FPGA flash memory failed.</source>
        <translation>Очистка флеш-памяти ПЛИС не удалась.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPGA flash memory cleaning finished.</source>
        <translation>Очистка флеш-памяти ПЛИС завершена.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lost connection with device.</source>
        <translation>Потеряна связь с прибором.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating FPGA flash memory.</source>
        <translation>Запись флеш-памяти ПЛИС.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning CPU memory.</source>
        <translation>Очистка памяти ЦП.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleaning CPU memory failed.</source>
        <translation>Очистка памяти ЦП не удалась.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updating CPU memory.</source>
        <translation>Запись памяти ЦП.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error while creating file</source>
        <translation>Ошибка при создании файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong address in packet.</source>
        <translation>Неверный адрес в пакете.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number updated.</source>
        <translation>Серийный номер записан.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection to device is required.</source>
        <translation>Требуется подключение к прибору.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong value of serial number.</source>
        <translation>Неверное значение серийного номера.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open file error</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RPD file is empty.</source>
        <translation>Файл RPD пуст.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error while writing file</source>
        <translation>Ошибка при записи файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File system updating failed.</source>
        <translation>Обновление файловой системы не удалось.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device updated, but some file system files failed.</source>
        <translation>Прибор обновлён, но часть файлов файловой системы не записана.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error on COM port opening.</source>
        <translation>Ошибка открытия COM-порта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error on COM port writing.</source>
        <translation>Ошибка записи в COM-порт.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error on COM port reading.</source>
        <translation>Ошибка чтения COM-порта.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from device.</source>
        <translation>Нет ответа от прибора.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong answer from device.</source>
        <translation>Неверный ответ прибора.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CRC error in answer.</source>
        <translation>Ошибка CRC в ответе.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Old device firmware.</source>
        <translation>Устаревшая прошивка прибора.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error on command processing.</source>
        <translation>Ошибка при выполнении команды.</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Select ROM file</source>
        <translation>Выберите файл ПО</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DORV-QX update file(*.qxup)</source>
        <translation>Файл обновления DORV-QX(*.qxup)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select RPD file.</source>
        <translation>Выберите файл RPD.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FPGA update file(*.rpd)</source>
        <translation>Файл обновления ПЛИС(*.rpd)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select BIN file.</source>
        <translation>Выберите файл BIN.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU update file(*.bin)</source>
        <translation>Файл обновления ЦП(*.bin)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select files for FS.</source>
        <translation>Выберите файлы для ФС.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All(*.*)</source>
        <translation>Все(*.*)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location line="-392"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
