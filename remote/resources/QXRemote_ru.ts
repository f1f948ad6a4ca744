<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../forms/aboutdialog.ui" line="+14"/>
        <location line="+31"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Remote control software for&lt;/p&gt;&lt;p&gt;Ethernet tester DORV-QX&lt;/p&gt;&lt;p&gt;and DORV-QXB device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Программа удаленного управления&lt;/p&gt;&lt;p&gt;Ethernet-тестером DORV-QX&lt;/p&gt;&lt;p&gt;и прибором DORV-QXB.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Software version:</source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>BertForm</name>
    <message>
        <location filename="../forms/bertform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../loadtests/bertform.cpp" line="+41"/>
        <source>BERT (Port A)</source>
        <translation>BERT (Порт А)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Test settings</source>
        <translation>Настройки теста</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pattern type</source>
        <translation>Тип последовательности</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User</source>
        <translation>Пользовательская</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>User pattern</source>
        <translation>Пользовательская</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Frame size</source>
        <translation>Размер кадра</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rate units</source>
        <translation>Ед. измерения нагрузки</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rate</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Offset, bytes</source>
        <translation>Отступ, байт</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Measuring</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Elapsed time</source>
        <translation>От начала</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Estimate time</source>
        <translation>До окончания</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rx bits</source>
        <translation>Rx бит</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rx ebits</source>
        <translation>Rx ош. бит</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../ports/formkit.cpp" line="+42"/>
        <source>Start A-&gt;A</source>
        <translation>Старт А-&gt;А</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ports/formkit.cpp" line="-1"/>
        <source>Start A-&gt;B</source>
        <translation>Старт А-&gt;В</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../loadtests/bertform.cpp" line="+1"/>
        <source>BERT (Port B)</source>
        <translation>BERT (Порт В)</translation>
    </message>
    <message>
        <location filename="../ports/formkit.cpp" line="+0"/>
        <source>Start B-&gt;A</source>
        <translation>Старт В-&gt;А</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start B-&gt;B</source>
        <translation>Старт В-&gt;В</translation>
    </message>
</context>
<context>
    <name>CableForm</name>
    <message>
        <location filename="../forms/cableform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ports/cableform.cpp" line="+33"/>
        <source>Cable test (Port A)</source>
        <translation>Тест кабеля (Порт А)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length, m</source>
        <translation>Длина, м</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polarity</source>
        <translation>Полярность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latency, ns</source>
        <translation>Задержка, нс</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location filename="../ports/cableform.cpp" line="+40"/>
        <source>good</source>
        <translation>норма</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>short</source>
        <translation>КЗ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>open</source>
        <translation>обрыв</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fault</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>immi</source>
        <translation>несогл.</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Cable test (Port B)</source>
        <translation>Тест кабеля (Порт В)</translation>
    </message>
</context>
<context>
    <name>Dorvix</name>
    <message>
        <location filename="../core/dorvix.cpp" line="+63"/>
        <source>No report was selected: nothing was written.</source>
        <translation>Не выбран ни один отчёт: ничего не записано.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No report was written: the result file holds %1 bytes, a complete one %2.
Folder: %3</source>
        <translation>Отчёты не созданы: в файле результатов %1 байт, в полном файле %2.
Папка: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No report was written: the folder %1 could not be created.</source>
        <translation>Отчёты не созданы: не удалось создать папку %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These reports could not be written: %1.
Folder: %2</source>
        <translation>Не удалось записать отчёты: %1.
Папка: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written: %1.</source>
        <translation>Записаны: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report writing was stopped: %1 of %2 reports written.
Folder: %3</source>
        <translation>Создание отчётов прервано: записано %1 из %2.
Папка: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Result PDFs created.</source>
        <translation>Создание PDF отчетов завершено.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
</context>
<context>
    <name>FTransferForm</name>
    <message>
        <location filename="../forms/ftransferform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <source>File transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+164"/>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>BERT</source>
        <translation>BERT</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>RFC2544</source>
        <translation>RFC2544</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trace</source>
        <translation>Трассировка</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Traffic</source>
        <translation>Трафик</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Multistream</source>
        <translation>Многопоточность</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Y1564</source>
        <translation>Y1564</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deselect All</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Load Settings</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete Settings</source>
        <translation>Удалить настройки</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Create report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location filename="../reports/ftransferform.cpp" line="+130"/>
        <source>Before select file</source>
        <translation>Сначала выберите файл</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>A report download is running</source>
        <translation>Идёт загрузка отчёта</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Warning message</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Too much files (32 is our limit)</source>
        <translation>Слишком много файлов (не более 32)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The screenshot was not taken: the file cannot be written.
File: %1
Reason: %2</source>
        <translation>Снимок экрана не сделан: файл нельзя записать.
Файл: %1
Причина: %2</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The screenshot could not be saved.
File: %1
Reason: %2</source>
        <translation>Не удалось сохранить снимок экрана.
Файл: %1
Причина: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The screenshot could not be saved to %1.</source>
        <translation>Не удалось сохранить снимок экрана в %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The screenshot was not saved: the link to the tester was lost.</source>
        <translation>Снимок экрана не сохранён: связь с тестером потеряна.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The screenshot was not taken: the tester is not connected.</source>
        <translation>Снимок экрана не сделан: тестер не подключён.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The report was not made: the tester did not send the file "%1".</source>
        <translation>Отчёт не создан: тестер не передал файл «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report was not made: the stored file "%1" is too large.</source>
        <translation>Отчёт не создан: сохранённый файл «%1» слишком велик.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report was not made: the link to the tester was lost during the download of "%1".</source>
        <translation>Отчёт не создан: связь с тестером потеряна во время загрузки файла «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The report was not made: the tester is not connected.</source>
        <translation>Отчёт не создан: тестер не подключён.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report was not made: the download of "%1" could not be asked for, since the tester takes file names of at most %2 characters.</source>
        <translation>Отчёт не создан: загрузку файла «%1» нельзя запросить, так как тестер принимает имена файлов не длиннее %2 символов.</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+140"/>
        <source>Error message</source>
        <translation>Сообщение об ошибке</translation>
    </message>
</context>
<context>
    <name>FileNameDialog</name>
    <message>
        <location filename="../forms/filenamedialog.ui" line="+9"/>
        <source>Enter file name</source>
        <translation>Введите имя файла</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>HeaderWidget</name>
    <message>
        <location filename="../forms/headerwidget.ui" line="+35"/>
        <source>Header level 2</source>
        <translation>Заголовок уровень 2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ARP enable</source>
        <translation>ARP-запрос</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Destination MAC</source>
        <translation>MAC получателя</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Header level 3</source>
        <translation>Заголовок уровень 3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Auto IP destination</source>
        <translation>Автоматический IP получателя</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>IP destination</source>
        <translation>IP получателя</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Replace ToS</source>
        <translation>Замена ToS</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Replace DSCP</source>
        <translation>Замена DSCP</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>Header level 4</source>
        <translation>Заголовок уровень 4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>UDP source</source>
        <translation>UDP отправителя</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>UDP destination</source>
        <translation>UDP получателя</translation>
    </message>
</context>
<context>
    <name>IFaceForm</name>
    <message>
        <location filename="../forms/ifaceform.ui" line="+14"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+12"/>
        <source>Common settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Link speed</source>
        <translation>Скорость соединения</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Duplex </source>
        <translation>Дуплексность</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>MAC address</source>
        <translation>MAC адрес</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>IP address</source>
        <translation>IP адрес</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Subnet mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>VLAN settings</source>
        <translation>VLAN настройки</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>VLAN counts</source>
        <translation>VLAN кол-во</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>MPLS settings</source>
        <translation>MPLS настройки</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>MPLS counts</source>
        <translation>MPLS кол-во</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>IfsetForm</name>
    <message>
        <location filename="../forms/ifsetform.ui" line="+14"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+28"/>
        <source>Interface settings (Port A)</source>
        <translation>Параметры интерфейса (Порт А)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Interface settings (Port B)</source>
        <translation>Настройки интерфейса (Порт В)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Interface settings (Port RC)</source>
        <translation>Параметры интерфейса (Порт У. Упр.)</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../ports/ifsetform.cpp" line="+121"/>
        <source>Settings was not sent.</source>
        <translation>Настройки не отправлены.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port A is busy.</source>
        <translation>Порт А занят.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Port B is busy.</source>
        <translation>Порт В занят.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Port RC is busy with remote control.</source>
        <translation>Порт У.Упр. занят удаленным управлением.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Interface settings</source>
        <translation>Параметры интерфейсов</translation>
    </message>
</context>
<context>
    <name>JitterForm</name>
    <message>
        <location filename="../forms/jitterform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../loadtests/jitterform.cpp" line="+27"/>
        <source>Jitter test (Port A)</source>
        <translation>Джиттер (Порт А)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Test settings</source>
        <translation>Настройки теста</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Adjustment</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rate units</source>
        <translation>Ед. измерения нагрузки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rate</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packet length, b</source>
        <translation>Длина кадра, б</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Duration, s</source>
        <translation>Длительность, с</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Threshold, ms</source>
        <translation>Порог, мс</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Measuring</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Elapsed time</source>
        <translation>От начала</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Estimate time</source>
        <translation>До окончания</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Rx Frames</source>
        <translation>Rx кадры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In order</source>
        <translation>По порядку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not in order</source>
        <translation>Не по порядку</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Distribution</source>
        <translation>Распределение</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Jitter, ms</source>
        <translation>Джиттер, мс</translation>
    </message>
    <message>
        <location line="+49"/>
        <location filename="../ports/formkit.cpp" line="-2"/>
        <source>Start A-&gt;A</source>
        <translation>Старт А-&gt;А</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ports/formkit.cpp" line="-1"/>
        <source>Start A-&gt;B</source>
        <translation>Старт А-&gt;В</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../loadtests/jitterform.cpp" line="+1"/>
        <source>Jitter test (Port B)</source>
        <translation>Джиттер (Порт В)</translation>
    </message>
    <message>
        <location filename="../ports/formkit.cpp" line="+0"/>
        <source>Start B-&gt;A</source>
        <translation>Старт В-&gt;А</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start B-&gt;B</source>
        <translation>Старт В-&gt;В</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>LbForm</name>
    <message>
        <location filename="../forms/lbform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ports/lbform.cpp" line="+15"/>
        <source>Loopback (Port A)</source>
        <translation>Шлейф (Порт А)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Loopback level</source>
        <translation>Уровень шлейфа</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+270"/>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+269"/>
        <source>Level 1</source>
        <translation>Уровень 1</translation>
    </message>
    <message>
        <location line="-263"/>
        <location line="+268"/>
        <source>Level 2</source>
        <translation>Уровень 2</translation>
    </message>
    <message>
        <location line="-262"/>
        <location line="+267"/>
        <source>Level 3</source>
        <translation>Уровень 3</translation>
    </message>
    <message>
        <location line="-261"/>
        <location line="+266"/>
        <source>Level 4</source>
        <translation>Уровень 4</translation>
    </message>
    <message>
        <location line="-251"/>
        <source>Level 2 settings</source>
        <translation>Настройки уровня 2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Replace MAC</source>
        <translation>Замена MAC</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+64"/>
        <source>Source</source>
        <translation>Отправитель</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+64"/>
        <source>Destination</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Replace VLAN ID</source>
        <translation>Замена VLAN ID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Replace priority</source>
        <translation>Замена приоритета</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Level 3 settings</source>
        <translation>Настройки уровня 3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Replace IP</source>
        <translation>Замена IP</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Replace ToS</source>
        <translation>Замена ToS</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Replace DSCP</source>
        <translation>Замена DSCP</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>default ( 000000 )</source>
        <translation>по умолчанию ( 000000 )</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../ports/lbform.cpp" line="+1"/>
        <source>Loopback (Port B)</source>
        <translation>Шлейф (Порт В)</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../forms/mainform.ui" line="+14"/>
        <source>DORV-QX(B) Remote Control</source>
        <translation>DORV-QX(B) Удаленное управление</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Ethernet Connection</source>
        <translation>Подключение по Ethernet</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Port A</source>
        <translation>Порт А</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Port B</source>
        <translation>Порт В</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Process A</source>
        <translation>Процесс А</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Process B</source>
        <translation>Процесс В</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Cable test</source>
        <translation>Тест кабеля</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>RFC-2544</source>
        <translation>RFC-2544</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Multistream</source>
        <translation>Многопоточность</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Transit</source>
        <translation>Транзит</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Jitter test</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>BERT</source>
        <translation>BERT</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Traffic test</source>
        <translation>Тест трафика</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>OAM</source>
        <translation>OAM</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Loopback</source>
        <translation>Шлейф</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Y1564</source>
        <translation>Y1564</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>File transfer</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <location filename="../core/mainform.cpp" line="+455"/>
        <source>Compiled for DORV-QX Release version</source>
        <translation>Программа рассчитана на DORV-QX с версией прошивки</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Error message</source>
        <translation>Сообщение об ошибке</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot start test.</source>
        <translation>Невозможно запустить тест.</translation>
    </message>
    <message>
        <location filename="../core/statuspanels.cpp" line="+56"/>
        <source>Device</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Release</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot connect:
%1 refused the connection.</source>
        <translation>Нет связи:
%1 отклонил подключение.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot connect:
no route to %1.</source>
        <translation>Нет связи:
нет маршрута до %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot connect:
%1 did not answer within 3 s.</source>
        <translation>Нет связи:
%1 не ответил за 3 с.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link closed:
the tester stopped answering.</source>
        <translation>Связь прервана:
тестер перестал отвечать.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Link closed by the tester.</source>
        <translation>Тестер закрыл связь.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid address:
type four numbers from 0 to 255,
such as 192.168.0.202.</source>
        <translation>Неверный адрес:
введите четыре числа от 0 до 255,
например 192.168.0.202.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bps</source>
        <translation>бит/с</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../core/mainmenu.cpp" line="+15"/>
        <location line="+5"/>
        <location line="+10"/>
        <location line="+4"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+15"/>
        <source>About Qt</source>
        <translation>О Qt</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>MultiForm</name>
    <message>
        <location filename="../forms/multiform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../loadtests/multiform.cpp" line="+18"/>
        <source>Multistream test (Port A)</source>
        <translation>Тест многопоточности (Порт А)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Test settings</source>
        <translation>Настройки теста</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+97"/>
        <source>Stream #</source>
        <translation>Поток №</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Active</source>
        <translation>Активный</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading type</source>
        <translation>Тип нагрузки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Constant</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rate units</source>
        <translation>Ед. измерения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rate</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packet length, b</source>
        <translation>Длина кадра, б</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Duration, s</source>
        <translation>Длительность, с</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Measuring</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Elapsed time</source>
        <translation>От начала</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Estimate time</source>
        <translation>До окончания</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Load</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tx frames</source>
        <translation>Tx кадры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rx frames</source>
        <translation>Rx кадры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tx bytes</source>
        <translation>Tx байт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loss frames</source>
        <translation>Loss кадры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coef</source>
        <translation>Коэф</translation>
    </message>
    <message>
        <location line="+34"/>
        <location filename="../ports/formkit.cpp" line="-6"/>
        <source>Start A-&gt;A</source>
        <translation>Старт А-&gt;А</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ports/formkit.cpp" line="-1"/>
        <source>Start A-&gt;B</source>
        <translation>Старт А-&gt;В</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../loadtests/multiform.cpp" line="+1"/>
        <source>Multistream test (Port B)</source>
        <translation>Тест многопоточности (Порт В)</translation>
    </message>
    <message>
        <location filename="../ports/formkit.cpp" line="+0"/>
        <source>Start B-&gt;A</source>
        <translation>Старт В-&gt;А</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start B-&gt;B</source>
        <translation>Старт В-&gt;В</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>OamForm</name>
    <message>
        <location filename="../forms/oamform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ports/oamform.cpp" line="+16"/>
        <source>OAM (Port A)</source>
        <translation>OAM (Порт А)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+49"/>
        <source>OAM mode</source>
        <translation>Режим OAM</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Disabled</source>
        <translation>Выключен</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ports/oamform.cpp" line="+36"/>
        <location line="+110"/>
        <source>Passive</source>
        <translation>Пассивный</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ports/oamform.cpp" line="-110"/>
        <location line="+110"/>
        <source>Active</source>
        <translation>Активный</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MAC-address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vendor</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote LB</source>
        <translation>Удаленный шлейф</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Start Loopback</source>
        <translation>Старт шлейфа</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop Loopback</source>
        <translation>Стоп шлейфа</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../ports/oamform.cpp" line="-145"/>
        <source>OAM (Port B)</source>
        <translation>OAM (Порт В)</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+109"/>
        <source>Supported</source>
        <translation>Поддерживается</translation>
    </message>
    <message>
        <location line="-109"/>
        <location line="+109"/>
        <source>Unsupported</source>
        <translation>Не поддерживается</translation>
    </message>
</context>
<context>
    <name>PDFCreator</name>
    <message>
        <location filename="../reports/pdfcreator.cpp" line="+23"/>
        <source>Statistics report.</source>
        <translation>Отчёт по статистике.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_bench.cpp" line="+635"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bit Error Rate testing report.</source>
        <translation>Отчёт по измерению коэффициента битовых ошибок.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_load.cpp" line="+222"/>
        <location line="+26"/>
        <source>BERT</source>
        <translation>BERT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trafic testing report.</source>
        <translation>Отчёт по тестированию трафика.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_load.cpp" line="+22"/>
        <location line="+25"/>
        <source>Traffic test</source>
        <translation>Тест трафика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y1564 testing report.</source>
        <translation>Отчёт по тестированию Y1564.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y1564 test</source>
        <translation>Тест Y1564</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ping testing report.</source>
        <translation>Отчёт по тесту Ping.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_load.cpp" line="+143"/>
        <location line="+12"/>
        <location line="+22"/>
        <location line="+8"/>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trace testing report.</source>
        <translation>Отчёт по трассировке маршрута.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_load.cpp" line="+12"/>
        <location line="+9"/>
        <source>Trace</source>
        <translation>Трассировка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jitter testing report.</source>
        <translation>Отчёт по измерению джиттера.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_load.cpp" line="-181"/>
        <location line="+26"/>
        <location line="+9"/>
        <location line="+1"/>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RFC 2544 testing report.</source>
        <translation>Отчёт по тестированию RFC 2544.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_bench.cpp" line="-422"/>
        <location line="+7"/>
        <source>RFC-2544</source>
        <translation>RFC-2544</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multistream testing report.</source>
        <translation>Отчёт по многопотоковому тесту.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_load.cpp" line="+14"/>
        <source>Multistream</source>
        <translation>Многопотоковый тест</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PTP testing report.</source>
        <translation>Отчёт по тестированию PTP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_bench.cpp" line="+361"/>
        <location line="+30"/>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../reports/pdfsections_load.cpp" line="-264"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfpage.cpp" line="+259"/>
        <source>No Sync</source>
        <translation>Нет синхр.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No Tx</source>
        <translation>Нет Tx</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No Rx</source>
        <translation>Нет Rx</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RxTx</source>
        <translation>RxTx</translation>
    </message>
    <message>
        <location line="+167"/>
        <location filename="../reports/pdfpage.cpp" line="+10"/>
        <location filename="../reports/pdfsections_bench.cpp" line="-542"/>
        <location filename="../reports/pdfsections_load.cpp" line="-67"/>
        <source>(Port A)</source>
        <translation>(Порт A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../reports/pdfpage.cpp" line="+0"/>
        <location filename="../reports/pdfsections_bench.cpp" line="+0"/>
        <location filename="../reports/pdfsections_load.cpp" line="+1"/>
        <source>(Port B)</source>
        <translation>(Порт B)</translation>
    </message>
    <message>
        <location filename="../reports/pdfpage.cpp" line="-39"/>
        <source>Device information</source>
        <translation>Информация об устройстве</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manufactured by</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CJSC</source>
        <translation>ЗАО</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RP Enterprise Velmora</source>
        <translation>НПП Вельмора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DORV-QXB</source>
        <translation>DORV-QXB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DORV-QX</source>
        <translation>DORV-QX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date &amp; time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Interface settings</source>
        <translation>Настройки интерфейса</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Link speed</source>
        <translation>Скорость соединения</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>VLAN counts</source>
        <translation>Число меток VLAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TPID</source>
        <translation>TPID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PCP</source>
        <translation>PCP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>MPLS counts</source>
        <translation>Число меток MPLS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QoS</source>
        <translation>QoS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_stat.cpp" line="+56"/>
        <location line="+3"/>
        <location line="+8"/>
        <source>Header level</source>
        <translation>Заголовок уровень</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>ARP enable</source>
        <translation>ARP включен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC destination</source>
        <translation>MAC назначения</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="+194"/>
        <location filename="../reports/pdfsections_load.cpp" line="+40"/>
        <source>bps</source>
        <translation>бит/с</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="+1"/>
        <source>kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-9"/>
        <location filename="../reports/pdfsections_load.cpp" line="+1"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="+8"/>
        <source>User</source>
        <translation>Пользовательская</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Request</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interrupted</source>
        <translation>Прерван</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>timeout</source>
        <translation>тайм-аут</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-110"/>
        <location filename="../reports/pdfsections_load.cpp" line="+30"/>
        <location line="+197"/>
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="-196"/>
        <source>Coef</source>
        <translation>Коэф</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-54"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Duration </source>
        <translation>Длительность </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+299"/>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>Fail</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+50"/>
        <location line="+348"/>
        <source>Pass</source>
        <translation>Норма</translation>
    </message>
    <message>
        <location line="-392"/>
        <location line="+11"/>
        <source>State</source>
        <translation>Сост.</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+422"/>
        <source>IR</source>
        <translation>IR</translation>
    </message>
    <message>
        <location line="-422"/>
        <location line="+414"/>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <location line="-412"/>
        <location line="+11"/>
        <source>Overall</source>
        <translation>Итог</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+11"/>
        <source>Stat</source>
        <translation>Стат.</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+11"/>
        <location line="+1"/>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+11"/>
        <location line="+1"/>
        <source>Avr</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+11"/>
        <location line="+1"/>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+411"/>
        <source>FLR</source>
        <translation>FLR</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+413"/>
        <source>FTD</source>
        <translation>FTD</translation>
    </message>
    <message>
        <location line="-413"/>
        <location line="+415"/>
        <source>FDV</source>
        <translation>FDV</translation>
    </message>
    <message>
        <location line="-366"/>
        <location line="+118"/>
        <source>us</source>
        <translation>мкс</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+104"/>
        <source>ns</source>
        <translation>нс</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>header</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Advansed</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learning int, ms</source>
        <translation>Инт. обучения, мс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait interval, ms</source>
        <translation>Инт. ожидания, мс</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+34"/>
        <source>Throughput</source>
        <translation>Пропускная способность</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Rate max</source>
        <translation>Скорость макс.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate min</source>
        <translation>Скорость мин.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+122"/>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <location line="-119"/>
        <location line="+46"/>
        <location line="+50"/>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+45"/>
        <location filename="../reports/pdfsections_load.cpp" line="+1"/>
        <source>Load</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+45"/>
        <location line="+51"/>
        <source>Frame, b</source>
        <translation>Кадр, б</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Thr L1</source>
        <translation>Проп. L1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thr L2</source>
        <translation>Проп. L2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+52"/>
        <source>Iteration </source>
        <translation>Итерации </translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Interval, s</source>
        <translation>Интервал, с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User loading</source>
        <translation>Своя нагрузка</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+19"/>
        <source>Back to back</source>
        <translation>Пачки кадров</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Minimal time, s</source>
        <translation>Мин. время, с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximal time, s</source>
        <translation>Макс. время, с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Max T</source>
        <translation>Макс. T</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+19"/>
        <location line="+11"/>
        <source>Frameloss</source>
        <translation>Потери кадров</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Loading step</source>
        <translation>Шаг нагрузки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting load</source>
        <translation>Начальная нагрузка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ending load</source>
        <translation>Конечная нагрузка</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>frame</source>
        <translation>кадр</translation>
    </message>
    <message>
        <location line="+42"/>
        <source> ns</source>
        <translation> нс</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> us</source>
        <translation> мкс</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Mbps </source>
        <translation> Мбит/с </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Kbps </source>
        <translation> Кбит/с </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Bps </source>
        <translation> бит/с </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Settings. (Port B)</source>
        <translation>Настройки. (Порт B)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Settings. (Port A)</source>
        <translation>Настройки. (Порт A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplex</source>
        <translation>Дуплекс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learning Int.</source>
        <translation>Интервал обуч.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wait interval</source>
        <translation>Интервал ожидания</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+61"/>
        <source>Configuration test</source>
        <translation>Тест конфигурации</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Test step</source>
        <translation>Шаг теста</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step load</source>
        <translation>Ступенчатая нагрузка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Policy</source>
        <translation>Полисинг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Performance test</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Y.1564 settings. Stream </source>
        <translation>Настройки Y.1564. Поток </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Additionally</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packet length, </source>
        <translation>Длина пакета, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; % &gt;</source>
        <translation>&lt; % &gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt; Mbps &gt;</source>
        <translation>&lt; Мбит/с &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; Kbps &gt;</source>
        <translation>&lt; Кбит/с &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; Bps &gt;</source>
        <translation>&lt; бит/с &gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CIR </source>
        <translation>CIR </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EIR </source>
        <translation>EIR </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt; KB &gt;</source>
        <translation>&lt; КБ &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CBS </source>
        <translation>CBS </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EBS </source>
        <translation>EBS </translation>
    </message>
    <message>
        <location line="+18"/>
        <source> Port B.</source>
        <translation> Порт B.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Port A.</source>
        <translation> Порт A.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Stream </source>
        <translation> Поток </translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+4"/>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Performance test.</source>
        <translation>Тест производительности.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AVAIL</source>
        <translation>Доступность</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AVAIL,%</source>
        <translation>Доступность, %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Min.</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avr.</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max.</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>External adjustment clock</source>
        <translation>Внешний опорный генератор</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Auto detection domain</source>
        <translation>Автоопределение домена</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>IP PTP Master</source>
        <translation>IP ведущего PTP</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Servers list</source>
        <translation>Список серверов</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>BMCA</source>
        <translation>BMCA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Selected server</source>
        <translation>Выбранный сервер</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Messages interval</source>
        <translation>Интервал сообщений</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port number</source>
        <translation>Номер порта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PTP version</source>
        <translation>Версия PTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock class</source>
        <translation>Класс часов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock accuracy</source>
        <translation>Точность часов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time provider</source>
        <translation>Источник времени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority #1</source>
        <translation>Приоритет №1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority #2</source>
        <translation>Приоритет №2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Announcement</source>
        <translation>Анонсы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow up</source>
        <translation>Follow Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay response</source>
        <translation>Ответы задержки</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/pdfsections_load.cpp" line="+1"/>
        <source>Tx frames</source>
        <translation>Tx кадры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay request</source>
        <translation>Запросы задержки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measuring</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tms</source>
        <translation>Tms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tsm</source>
        <translation>Tsm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T average</source>
        <translation>T среднее</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discrepancy</source>
        <translation>Расхождение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synchronization PDV</source>
        <translation>PDV синхронизации</translation>
    </message>
    <message>
        <location line="-13"/>
        <location filename="../reports/pdfsections_load.cpp" line="+1"/>
        <location line="+193"/>
        <source>Rx frames</source>
        <translation>Rx кадры</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="-187"/>
        <source>Tx bytes</source>
        <translation>Tx байт</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loss frames</source>
        <translation>Loss кадры</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+74"/>
        <source>Elapsed time</source>
        <translation>От начала</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <source>Estimate time</source>
        <translation>До окончания</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-416"/>
        <location line="+360"/>
        <location filename="../reports/pdfsections_load.cpp" line="-29"/>
        <location line="+48"/>
        <location line="+50"/>
        <location line="+50"/>
        <location line="+68"/>
        <location line="+54"/>
        <source>settings</source>
        <translation>настройки</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="-268"/>
        <source>Pattern type</source>
        <translation>Тип последовательности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User pattern</source>
        <translation>Польз. последовательность</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-368"/>
        <location filename="../reports/pdfsections_load.cpp" line="+1"/>
        <location line="+52"/>
        <location line="+48"/>
        <location line="+62"/>
        <location line="+52"/>
        <source>Frame size</source>
        <translation>Размер кадра</translation>
    </message>
    <message>
        <location line="+287"/>
        <location line="+3"/>
        <location filename="../reports/pdfsections_load.cpp" line="-213"/>
        <location line="+48"/>
        <location line="+49"/>
        <location line="+62"/>
        <source>Units</source>
        <translation>Ед. измерения</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="-158"/>
        <location line="+48"/>
        <location line="+49"/>
        <location line="+62"/>
        <source>Rate</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-30"/>
        <location line="+116"/>
        <location filename="../reports/pdfsections_load.cpp" line="-158"/>
        <location line="+50"/>
        <location line="+48"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="-97"/>
        <source>Offset, bytes</source>
        <translation>Отступ, байт</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="+22"/>
        <location filename="../reports/pdfsections_load.cpp" line="+18"/>
        <location line="+47"/>
        <location line="+51"/>
        <location line="+56"/>
        <location line="+48"/>
        <location line="+51"/>
        <source>results</source>
        <translation>результаты</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="-249"/>
        <source>Rx bits</source>
        <translation>Rx бит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rx ebits</source>
        <translation>Rx ош. бит</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BER</source>
        <translation>BER</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>LSS</source>
        <translation>LSS</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>LOS</source>
        <translation>LOS</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+50"/>
        <location line="+60"/>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+111"/>
        <source>Loading type</source>
        <translation>Тип нагрузки</translation>
    </message>
    <message>
        <location line="-111"/>
        <location line="+111"/>
        <source>Constant</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>Threshold FLR</source>
        <translation>Порог FLR</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+3"/>
        <source>runt</source>
        <translation>runt</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+2"/>
        <source>jabber</source>
        <translation>jabber</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-414"/>
        <location line="+46"/>
        <location line="+70"/>
        <location line="+31"/>
        <location line="+21"/>
        <location filename="../reports/pdfsections_load.cpp" line="+0"/>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="+22"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In order</source>
        <translation>По порядку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not in order</source>
        <translation>Не по порядку</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>distribution</source>
        <translation>распределение</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-166"/>
        <location line="+117"/>
        <location filename="../reports/pdfsections_load.cpp" line="+1"/>
        <location line="+96"/>
        <location line="+50"/>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <location line="+128"/>
        <location filename="../reports/pdfsections_load.cpp" line="-146"/>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="+23"/>
        <location line="+34"/>
        <source>Stream #</source>
        <translation>Поток №</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="+47"/>
        <location filename="../reports/pdfsections_load.cpp" line="-30"/>
        <source>Active</source>
        <translation>Активен</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="+19"/>
        <source>Multistream test</source>
        <translation>Многопотоковый тест</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-207"/>
        <location line="+10"/>
        <location line="+31"/>
        <location filename="../reports/pdfsections_load.cpp" line="+22"/>
        <location line="+78"/>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="-63"/>
        <location line="+54"/>
        <location filename="../reports/pdfsections_stat.cpp" line="+2"/>
        <source>IP destination</source>
        <translation>IP назначения</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+54"/>
        <source>Pause, ms</source>
        <translation>Пауза, мс</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-76"/>
        <location line="+45"/>
        <location line="+51"/>
        <location filename="../reports/pdfsections_load.cpp" line="-44"/>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="+0"/>
        <source>Frame</source>
        <translation>Кадр</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="+39"/>
        <location filename="../reports/pdfsections_load.cpp" line="+0"/>
        <source>b</source>
        <translation>б</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="+1"/>
        <source>Lat</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>statistics</source>
        <translation>статистика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recieved</source>
        <translation>Получено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lost</source>
        <translation>Потеряно</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>latency, ms </source>
        <translation>задержка, мс </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Packet size, b</source>
        <translation>Размер пакета, б</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="+240"/>
        <location filename="../reports/pdfsections_load.cpp" line="+8"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_stat.cpp" line="+1"/>
        <source>ToS/Precedence</source>
        <translation>ToS/Приоритет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tos</source>
        <translation>ToS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Precedence</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DSCP</source>
        <translation>DSCP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UDP source</source>
        <translation>UDP порт источника</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UDP destination</source>
        <translation>UDP порт назначения</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Port A</source>
        <translation>Порт A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Port B</source>
        <translation>Порт B</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Common data</source>
        <translation>Общие данные</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quant. frames</source>
        <translation>Кол-во кадров</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quant. bytes</source>
        <translation>Кол-во байт</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frame types</source>
        <translation>Типы кадров</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Broadcast</source>
        <translation>Широковещ.</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-39"/>
        <location filename="../reports/pdfsections_stat.cpp" line="+1"/>
        <source>Multicast</source>
        <translation>Групповые</translation>
    </message>
    <message>
        <location line="-1"/>
        <location filename="../reports/pdfsections_stat.cpp" line="+1"/>
        <source>Unicast</source>
        <translation>Одноадресные</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_stat.cpp" line="+1"/>
        <source> Sleep </source>
        <translation> Пауза </translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-120"/>
        <location filename="../reports/pdfsections_stat.cpp" line="+4"/>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_stat.cpp" line="+4"/>
        <source>Layer 1</source>
        <translation>Уровень 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layer 2</source>
        <translation>Уровень 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layer 3</source>
        <translation>Уровень 3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Frame size.</source>
        <translation>Размер кадров.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Frame errors.</source>
        <translation>Ошибки кадров.</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_bench.cpp" line="-119"/>
        <location filename="../reports/pdfsections_stat.cpp" line="+3"/>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_load.cpp" line="-196"/>
        <location line="+1"/>
        <location filename="../reports/pdfsections_stat.cpp" line="+1"/>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <location filename="../reports/pdfsections_stat.cpp" line="+5"/>
        <source>Runts</source>
        <translation>Короткие кадры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jabber</source>
        <translation>Jabber</translation>
    </message>
</context>
<context>
    <name>PTPForm</name>
    <message>
        <location filename="../forms/ptpform.ui" line="+35"/>
        <location filename="../iptests/ptpform.cpp" line="+85"/>
        <source>PTP (Port A)</source>
        <translation>PTP (Порт А)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Test settings</source>
        <translation>Настройки теста</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>External adjustment clock</source>
        <translation>Внешняя подстройка часов</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Auto detection domain</source>
        <translation>Автоопределение домена</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>IP PTP Master</source>
        <translation>IP PTP мастера</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Servers list</source>
        <translation>Список серверов</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>IP address</source>
        <translation>IP адрес</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+16"/>
        <location filename="../iptests/ptpform.cpp" line="-29"/>
        <location line="+109"/>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Messages interval</source>
        <translation>Интервал сообщений</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Port number</source>
        <translation>Номер порта</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PTP version</source>
        <translation>Версия PTP</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clock class</source>
        <translation>Класс часов</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clock accuracy</source>
        <translation>Точность часов</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time provider</source>
        <translation>Источник времени</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Priority #1</source>
        <translation>Приоритет №1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Priority #2</source>
        <translation>Приоритет №2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rx frames</source>
        <translation>Rx кадры</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Announce</source>
        <translation>Announce</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Follow up</source>
        <translation>Follow up</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delay response</source>
        <translation>Delay response</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tx frames</source>
        <translation>Tx кадры</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Delay request</source>
        <translation>Delay request</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Measuring</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Elapsed time</source>
        <translation>От начала</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Estimate time</source>
        <translation>До окончания</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tms</source>
        <translation>Tms</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tsm</source>
        <translation>Tsm</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>T average</source>
        <translation>T среднее</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Discrepancy</source>
        <translation>Расхождение</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Synchronization PDV</source>
        <translation>PDV синхронизации</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../iptests/ptpform.cpp" line="-80"/>
        <source>PTP (Port B)</source>
        <translation>PTP (Порт В)</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+113"/>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location line="-113"/>
        <location line="+111"/>
        <source>BMCA</source>
        <translation>BMCA</translation>
    </message>
</context>
<context>
    <name>PassForm</name>
    <message>
        <location filename="../forms/passform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <source>Transit</source>
        <translation>Транзит</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <location filename="../core/formathelpers.cpp" line="+42"/>
        <location line="+128"/>
        <source>ns</source>
        <translation>нс</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+123"/>
        <source>us</source>
        <translation>мкс</translation>
    </message>
    <message>
        <location line="-120"/>
        <location line="+117"/>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>sec</source>
        <translation>сек</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>d</source>
        <translation>д</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bps</source>
        <translation>бит/с</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location line="+29"/>
        <source>Can not start the test for topology %1,
because "Auto IP destination" flag is set.</source>
        <translation>Невозможно запустить тест для топологии %1,
так как установлен флаг "Auto IP destination".</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../core/mainform.cpp" line="-484"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RfcForm</name>
    <message>
        <location filename="../forms/rfcform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../benchmarks/rfcform.cpp" line="+17"/>
        <source>RFC-2544 test (Port A)</source>
        <translation>Тест RFC-2544 (Порт А)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Frame settings</source>
        <translation>Настройки кадра</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header settings</source>
        <translation>Настройки заголовка</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Frame size, b</source>
        <translation>Размер кадра, байт</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Test settings</source>
        <translation>Настройки теста</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+450"/>
        <source>Throughput</source>
        <translation>Пропускная способность</translation>
    </message>
    <message>
        <location line="-440"/>
        <location line="+57"/>
        <location line="+191"/>
        <location line="+70"/>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <location line="-313"/>
        <source>Starting load</source>
        <translation>Начальная нагрузка</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ending load</source>
        <translation>Конечная нагрузка</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+222"/>
        <source>Sample</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+43"/>
        <location line="+179"/>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <location line="-212"/>
        <location line="+420"/>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="-405"/>
        <source>Iterations</source>
        <translation>Повторений</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>User loading</source>
        <translation>Нагрузка пользователя</translation>
    </message>
    <message>
        <location line="+151"/>
        <location line="+255"/>
        <source>Frameloss</source>
        <translation>Потери кадров</translation>
    </message>
    <message>
        <location line="-227"/>
        <source>Loading step</source>
        <translation>Шаг нагрузки</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Last  loading </source>
        <translation>Последняя нагрузка </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>First  loading </source>
        <translation>Первая нагрузка </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+220"/>
        <source>Back to back</source>
        <translation>Пачки кадров</translation>
    </message>
    <message>
        <location line="-205"/>
        <source>Iteration</source>
        <translation>Повторений</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Min interval</source>
        <translation>Мин. интервал</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+13"/>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Max interval</source>
        <translation>Макс. интервал</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Learning int, ms</source>
        <translation>Интервал обучения, мс</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Wait interval, ms</source>
        <translation>Интервал ожидания, мс</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Measuring</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+27"/>
        <location line="+26"/>
        <location line="+35"/>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+27"/>
        <location line="+26"/>
        <location line="+35"/>
        <source>Frame
length, b</source>
        <translation>Длина
кадра, байт</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Frame
loss, %</source>
        <translation>Потери
кадров, %</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+27"/>
        <source>Load, %</source>
        <translation>Нагрузка, %</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Throughput L1</source>
        <translation>Пропускная
способность L1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throughput L2</source>
        <translation>Пропускная
способность L2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Latency, ns</source>
        <translation>Задержка, нс</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Rate: </source>
        <translation>Нагрузка: </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max T, s</source>
        <translation>Макс. T, с</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../ports/formkit.cpp" line="-5"/>
        <source>Start A-&gt;A</source>
        <translation>Старт А-&gt;А</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ports/formkit.cpp" line="-1"/>
        <source>Start A-&gt;B</source>
        <translation>Старт А-&gt;В</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../benchmarks/rfcform.cpp" line="+79"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../benchmarks/rfcform.cpp" line="-78"/>
        <source>RFC-2544 test (Port B)</source>
        <translation>Тест RFC-2544 (Порт В)</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../ports/formkit.cpp" line="+7"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No Sync</source>
        <translation>Нет синхр.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Tx</source>
        <translation>Нет Tx</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No Rx</source>
        <translation>Нет Rx</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RxTx</source>
        <translation>RxTx</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bps</source>
        <translation>бит/с</translation>
    </message>
    <message>
        <location filename="../ports/formkit.cpp" line="-7"/>
        <source>Start B-&gt;A</source>
        <translation>Старт В-&gt;А</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start B-&gt;B</source>
        <translation>Старт В-&gt;В</translation>
    </message>
</context>
<context>
    <name>StatsForm</name>
    <message>
        <location filename="../forms/statsform.ui" line="+14"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+21"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Auto reset statistics</source>
        <translation>Автосброс статистики</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Commons</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Frames (Port A)</source>
        <translation>Кадры (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bytes (Port A)</source>
        <translation>Байты (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Frames (Port B)</source>
        <translation>Кадры (Порт В)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bytes (Port B)</source>
        <translation>Байты (Порт В)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Frame type</source>
        <translation>Типы кадров</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Broadcast (Port A)</source>
        <translation>Широковещательные (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Multicast (Port A)</source>
        <translation>Групповые (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unicast (Port A)</source>
        <translation>Индивидуальные (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pause (Port A)</source>
        <translation>Пауза (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Broadcast (Port B)</source>
        <translation>Широковещательные (Порт В)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Multicast (Port B)</source>
        <translation>Групповые (Порт В)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unicast (Port B)</source>
        <translation>Индивидуальные (Порт В)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pause (Port B)</source>
        <translation>Пауза (Порт В)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>L1 (Port A)</source>
        <translation>L1 (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L2 (Port A)</source>
        <translation>L2 (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L3 (Port A)</source>
        <translation>L3 (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L1 (Port B)</source>
        <translation>L1 (Порт В)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L2 (Port B)</source>
        <translation>L2 (Порт В)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L3 (Port B)</source>
        <translation>L3 (Порт В)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Frame size</source>
        <translation>Размеры кадров</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Port A</source>
        <translation>Порт А</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Port B</source>
        <translation>Порт В</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Rx frame errors</source>
        <translation>Ошибки принятых кадров</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>CRC (Port A)</source>
        <translation>CRC (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Runt (Port A)</source>
        <translation>Runt (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jabber (Port A)</source>
        <translation>Jabber (Порт А)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CRC (Port B)</source>
        <translation>CRC (Порт В)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Runt (Port B)</source>
        <translation>Runt (Порт В)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Jabber (Port B)</source>
        <translation>Jabber (Порт В)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Reset Statistics</source>
        <translation>Сбросить статистику</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>TCPIPForm</name>
    <message>
        <location filename="../forms/tcpipform.ui" line="+39"/>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../iptests/tcpipform.cpp" line="+140"/>
        <source>Ping test (Port A)</source>
        <translation>Тест пинг (Порт А)</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+378"/>
        <location line="+273"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="-627"/>
        <location line="+378"/>
        <source>IP destination</source>
        <translation>IP назначения</translation>
    </message>
    <message>
        <location line="-368"/>
        <source>Frame size, b</source>
        <translation>Размер кадра, б</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+378"/>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="-355"/>
        <location line="+378"/>
        <source>Measuring</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="-354"/>
        <source>Ping result</source>
        <translation>Результаты пинга</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+585"/>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location line="-580"/>
        <source>Frame, b</source>
        <translation>Кадр, б</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+76"/>
        <location line="+304"/>
        <source>Latency, ms</source>
        <translation>Задержка, мс</translation>
    </message>
    <message>
        <location line="-372"/>
        <source>Ping statistics</source>
        <translation>Статистика пинга</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Lost</source>
        <translation>Потеряно</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Average</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum</source>
        <translation>Минимальная</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Maximum</source>
        <translation>Максимальная</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Trace</source>
        <translation>Трассировка</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../iptests/tcpipform.cpp" line="+1"/>
        <source>Trace test (Port A)</source>
        <translation>Тест трассировки (Порт А)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Packet size, b</source>
        <translation>Размер пакета, б</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Trace results</source>
        <translation>Результаты трассировки</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>page #</source>
        <translation>стр. №</translation>
    </message>
    <message>
        <location line="+73"/>
        <location filename="../iptests/tcpipform.cpp" line="+1"/>
        <source>DNS test (Port A)</source>
        <translation>Тест DNS (Порт А)</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+41"/>
        <source>Host name</source>
        <translation>Имя хоста</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../iptests/tcpipform.cpp" line="-88"/>
        <source>Request</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Timeout</source>
        <translation>Таймаут</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Interrupted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Passed</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In progress</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not connected</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Ping test (Port B)</source>
        <translation>Тест пинг (Порт В)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trace test (Port B)</source>
        <translation>Тест трассировки (Порт В)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DNS test (Port B)</source>
        <translation>Тест DNS (Порт В)</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Host name is empty - cannot start the test</source>
        <translation>Имя хоста не задано - тест не может быть запущен</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+203"/>
        <source>timeout</source>
        <translation>таймаут</translation>
    </message>
</context>
<context>
    <name>TrafficForm</name>
    <message>
        <location filename="../forms/trafficform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../loadtests/trafficform.cpp" line="+31"/>
        <source>Traffic test (Port A)</source>
        <translation>Тест трафика (Порт А)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Test settings</source>
        <translation>Настройки теста</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading type</source>
        <translation>Тип нагрузки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Constant</source>
        <translation>Постоянный</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rate units</source>
        <translation>Ед. измерения нагрузки</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rate</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Threshold FLR</source>
        <translation>Порог FLR</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Packet length, b</source>
        <translation>Длина пакета, б</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Measuring</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Elapsed time</source>
        <translation>От начала</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Estimate time</source>
        <translation>До окончания</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Load</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tx frames</source>
        <translation>Tx кадры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rx frames</source>
        <translation>Rx кадры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tx bytes</source>
        <translation>Tx байт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loss frames</source>
        <translation>Loss кадры</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Err frames</source>
        <translation>Ош. кадры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause frames</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coef</source>
        <translation>Коэф</translation>
    </message>
    <message>
        <location line="+39"/>
        <location filename="../ports/formkit.cpp" line="-8"/>
        <source>Start A-&gt;A</source>
        <translation>Старт А-&gt;А</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ports/formkit.cpp" line="-1"/>
        <source>Start A-&gt;B</source>
        <translation>Старт А-&gt;В</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location filename="../loadtests/trafficform.cpp" line="+1"/>
        <source>Traffic test (Port B)</source>
        <translation>Тест трафика (Порт В)</translation>
    </message>
    <message>
        <location filename="../ports/formkit.cpp" line="+0"/>
        <source>Start B-&gt;A</source>
        <translation>Старт В-&gt;А</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start B-&gt;B</source>
        <translation>Старт В-&gt;В</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Y1564Form</name>
    <message>
        <location filename="../forms/y1564form.ui" line="+26"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stream settings</source>
        <translation>Настройки потоков</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+577"/>
        <location line="+171"/>
        <source>Stream #</source>
        <translation>Поток №</translation>
    </message>
    <message>
        <location line="-735"/>
        <source>Active</source>
        <translation>Активный</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Packet length, b</source>
        <translation>Длина кадра, б</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kbps</source>
        <translation>Кбит/с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mbps</source>
        <translation>Мбит/с</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Test Criteria</source>
        <translation>Критерии</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>FTD, ms</source>
        <translation>FTD, мс</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>FDV, ms</source>
        <translation>FDV, мс</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Special VLAN settings</source>
        <translation>Метки VLAN</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>VLAN count</source>
        <translation>Число меток</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Common settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duplex</source>
        <translation>Дуплекс</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Interface type</source>
        <translation>Тип интерфейса</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Learning Int.,ms</source>
        <translation>Интервал обучения, мс</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Wait Interval, ms</source>
        <translation>Интервал ожидания, мс</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+120"/>
        <source>Configuration test</source>
        <translation>Тест конфигурации</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Test step, s</source>
        <translation>Шаг теста, с</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Step load</source>
        <translation>Ступенчатая нагрузка</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>Performance test</source>
        <translation>Тест производительности</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Elapsed time</source>
        <translation>От начала</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Estimate time</source>
        <translation>До окончания</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Rate IR</source>
        <translation>Скорость IR</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+27"/>
        <location line="+26"/>
        <location line="+27"/>
        <location line="+80"/>
        <location line="+13"/>
        <source>State</source>
        <translation>Статус</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+53"/>
        <location line="+27"/>
        <location line="+93"/>
        <source>Min.</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+53"/>
        <location line="+27"/>
        <location line="+93"/>
        <source>Avr.</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+53"/>
        <location line="+27"/>
        <location line="+93"/>
        <source>Max.</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Frame Loss FL</source>
        <translation>Потери кадров FL</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FLR</source>
        <translation>FLR</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Frame Delay FTD</source>
        <translation>Задержка кадров FTD</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Jitter FDV</source>
        <translation>Джиттер FDV</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Common status</source>
        <translation>Общий статус</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>IR, Mbps</source>
        <translation>IR, Мбит/с</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Start A-&gt;A</source>
        <translation>Старт А-&gt;А</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Start A-&gt;B</source>
        <translation>Старт А-&gt;В</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Report</source>
        <translation>Сохранить отчёт</translation>
    </message>
</context>
<context>
    <name>loadkit</name>
    <message>
        <location filename="../loadtests/loadkit.cpp" line="+174"/>
        <source>Stored duration %1 is kept until you edit the field</source>
        <translation>Сохранённая длительность %1 остаётся, пока поле не изменено</translation>
    </message>
</context>
</TS>