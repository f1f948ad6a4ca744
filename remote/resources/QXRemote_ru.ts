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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;Remote control software for&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;Ethernet tester DORV-QX&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;and DORV-QXB device.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;Программа удаленного управления&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;Ethernet-тестером DORV-QX&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=" font-size:8pt;"&gt;и прибором DORV-QXB.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <location filename="../loadtests/bertform.cpp" line="+214"/>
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
        <translation/>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../ports/formkit.cpp" line="+34"/>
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
        <location filename="../loadtests/bertform.cpp" line="+0"/>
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
        <location filename="../ports/cableform.cpp" line="+67"/>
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
        <location filename="../ports/cableform.cpp" line="-5"/>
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
        <location line="+5"/>
        <source>Cable test (Port B)</source>
        <translation>Тест кабеля (Порт В)</translation>
    </message>
</context>
<context>
    <name>Dorvix</name>
    <message>
        <location filename="../core/dorvix.cpp" line="+59"/>
        <source>Result PDFs created.</source>
        <translation>Создание PDF отчетов завершено.</translation>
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
        <location filename="../ports/ifsetform.cpp" line="+122"/>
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
        <location filename="../loadtests/jitterform.cpp" line="+241"/>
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
        <location filename="../loadtests/jitterform.cpp" line="+0"/>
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
        <location line="+8"/>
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
        <location filename="../ports/lbform.cpp" line="+49"/>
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
        <location filename="../ports/lbform.cpp" line="+0"/>
        <source>Loopback (Port B)</source>
        <translation>Шлейф (Порт В)</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../forms/mainform.ui" line="+20"/>
        <source>DORV-QX(B) Remote Control</source>
        <translation>DORV-QX(B) Удаленное управление</translation>
    </message>
    <message>
        <location line="+73"/>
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
        <location filename="../core/mainform.cpp" line="+297"/>
        <source>Compiled for DORV-QX Release version</source>
        <translation>Программа рассчитана на DORV-QX с версией прошивки</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Error message</source>
        <translation>Сообщение об ошибке</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot start test.</source>
        <translation>Невозможно запустить тест.</translation>
    </message>
    <message>
        <location filename="../core/statuspanels.cpp" line="+55"/>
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
        <location line="+14"/>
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
        <location line="+2"/>
        <source>Invalid address:
type four numbers from 0 to 255,
such as 192.168.0.202.</source>
        <translation>Неверный адрес:
введите четыре числа от 0 до 255,
например 192.168.0.202.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Link closed by the tester.</source>
        <translation>Тестер закрыл связь.</translation>
    </message>
    <message>
        <location line="+83"/>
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
        <location filename="../loadtests/multiform.cpp" line="+244"/>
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
        <location filename="../ports/formkit.cpp" line="-4"/>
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
        <location filename="../loadtests/multiform.cpp" line="+0"/>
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
        <location line="+5"/>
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
        <location filename="../ports/oamform.cpp" line="+39"/>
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
        <location filename="../ports/oamform.cpp" line="+104"/>
        <source>Passive</source>
        <translation>Пассивный</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ports/oamform.cpp" line="+0"/>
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
        <location filename="../ports/oamform.cpp" line="-104"/>
        <source>OAM (Port B)</source>
        <translation>OAM (Порт В)</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Supported</source>
        <translation>Поддерживается</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unsupported</source>
        <translation>Не поддерживается</translation>
    </message>
</context>
<context>
    <name>PDFCreator</name>
    <message>
        <location filename="../reports/pdfcreator.cpp" line="+25"/>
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
    <name>TrafficForm</name>
    <message>
        <location filename="../forms/trafficform.ui" line="+6"/>
        <source>Form</source>
        <translation/>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../loadtests/trafficform.cpp" line="+243"/>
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
        <location filename="../ports/formkit.cpp" line="-11"/>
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
        <location filename="../loadtests/trafficform.cpp" line="+0"/>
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
        <location line="+9"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
</TS>