<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Dorvix</name>
    <message>
        <location filename="../core/dorvix.cpp" line="+59" />
        <source>Result PDFs created.</source>
        <translation>Создание PDF отчетов завершено.</translation>
    </message>
</context>
<context>
    <name>PDFCreator</name>
    <message>
        <location filename="../reports/pdfcreator.cpp" line="+25" />
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <location line="+0" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Stop</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No Sync</source>
        <translation>Нет синхр.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No Tx</source>
        <translation>Нет Tx</translation>
    </message>
    <message>
        <location line="+0" />
        <source>No Rx</source>
        <translation>Нет Rx</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>RxTx</source>
        <translation>RxTx</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <location filename="../core/formathelpers.cpp" line="+42" />
        <location line="+128" />
        <source>ns</source>
        <translation>нс</translation>
    </message>
    <message>
        <location line="-125" />
        <location line="+123" />
        <source>us</source>
        <translation>мкс</translation>
    </message>
    <message>
        <location line="-120" />
        <location line="+117" />
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <location line="-113" />
        <source>sec</source>
        <translation>сек</translation>
    </message>
    <message>
        <location line="+3" />
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <location line="+3" />
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <location line="+3" />
        <source>d</source>
        <translation>д</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location line="+3" />
        <source>bps</source>
        <translation>бит/с</translation>
    </message>
    <message>
        <location line="+12" />
        <source>s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location line="+29" />
        <source>Can not start the test for topology %1,
because "Auto IP destination" flag is set.</source>
        <translation>Невозможно запустить тест для топологии %1,
так как установлен флаг "Auto IP destination".</translation>
    </message>
</context>
</TS>