<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainVEK</name>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Аппаратура</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Version №</source>
        <translation>Версия №</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>IMEI:</source>
        <translation>IMEI:</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Synchronization with PC</source>
        <translation>Синхронизация с ПК</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Current setting file</source>
        <translation>Текущий файл настроек</translation>
    </message>
    <message>
        <source>Work with the device</source>
        <translation>Работа с устройством</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>


Default settings</source>
        <translation>


Настройки по умолчанию</translation>
    </message>
    <message>
        <source>


Open the file</source>
        <translation>


Открыть файл</translation>
    </message>
    <message>
        <source>


Write VEK-settings</source>
        <translation>


Записать настройки VEK</translation>
    </message>
    <message>
        <source>Write VEK-settings</source>
        <translation>Записать настройки VEK</translation>
    </message>
    <message>
        <source>


Save the file</source>
        <translation>


Сохранить файл</translation>
    </message>
    <message>
        <source>


Read VEK-settings</source>
        <translation>


Прочитать настройки VEK</translation>
    </message>
    <message>
        <source>Write GPRS  login</source>
        <translation>Записать логин GPRS</translation>
    </message>
    <message>
        <source>SIM1</source>
        <translation>SIM1</translation>
    </message>
    <message>
        <source>Enter 4-digit password</source>
        <translation>Введите 4-значный пароль</translation>
    </message>
    <message>
        <source>PIN-code</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>SIM2</source>
        <translation>SIM2</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Enter servise-mode password</source>
        <translation>Введите пароль сервисного режима</translation>
    </message>
    <message>
        <source>Service-mode 
password</source>
        <translation>Пароль сервисного 
режима</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Do not change</source>
        <translation>Не изменять</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Server  </source>
        <translation>Сервер  </translation>
    </message>
    <message>
        <source>CSD only</source>
        <translation>Только CSD</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <source>uFN Brindoval</source>
        <translation>uFN Brindoval</translation>
    </message>
    <message>
        <source>Reserv:</source>
        <translation>Резерв:</translation>
    </message>
    <message>
        <source>IP/address:</source>
        <translation>IP/адрес:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Encapsulation</source>
        <translation>Инкапсуляция</translation>
    </message>
    <message>
        <source>Add ID</source>
        <translation>Добавлять ID</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Server №1</source>
        <translation>Сервер №1</translation>
    </message>
    <message>
        <source>Server №2</source>
        <translation>Сервер №2</translation>
    </message>
    <message>
        <source>Server №3</source>
        <translation>Сервер №3</translation>
    </message>
    <message>
        <source>Server №4</source>
        <translation>Сервер №4</translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation>Входящий порт:</translation>
    </message>
    <message>
        <source>IP/port</source>
        <translation>IP/порт</translation>
    </message>
    <message>
        <source>uFN Brindoval ( server №1 )</source>
        <translation>uFN Brindoval ( сервер №1 )</translation>
    </message>
    <message>
        <source>Monitoring by uFN-Brindoval</source>
        <translation>Мониторинг через uFN-Brindoval</translation>
    </message>
    <message>
        <source>Monitoring TCP/IP connection</source>
        <translation>Контроль TCP/IP-соединения</translation>
    </message>
    <message>
        <source>IP:port</source>
        <translation>IP:порт</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation>Роуминг</translation>
    </message>
    <message>
        <source> SMS </source>
        <translation> SMS </translation>
    </message>
    <message>
        <source> WDT </source>
        <translation> WDT </translation>
    </message>
    <message>
        <source> SIM </source>
        <translation> SIM </translation>
    </message>
    <message>
        <source> COM port </source>
        <translation> COM-порт </translation>
    </message>
    <message>
        <source> Phone No. </source>
        <translation> Телефоны </translation>
    </message>
    <message>
        <source> Wait </source>
        <translation> Ожидание </translation>
    </message>
    <message>
        <source>Send SMS if the closed GPRS-connection </source>
        <translation>Отправлять SMS при разрыве GPRS</translation>
    </message>
    <message>
        <source>Time-out after the closing GPRS, min
</source>
        <translation>Тайм-аут после разрыва GPRS, мин
</translation>
    </message>
    <message>
        <source>Read timeout, mks</source>
        <translation>Тайм-аут чтения, мкс</translation>
    </message>
    <message>
        <source>Access technology</source>
        <translation>Технология доступа</translation>
    </message>
    <message>
        <source>GSM/UMTS  (pref. 3G)</source>
        <translation>Авто, сначала 3G</translation>
    </message>
    <message>
        <source>GSM/UMTS  (pref. 2G)</source>
        <translation>Авто, сначала 2G</translation>
    </message>
    <message>
        <source>UMTS (3G only)</source>
        <translation>UMTS (только 3G)</translation>
    </message>
    <message>
        <source>GSM (2G only)</source>
        <translation>GSM (только 2G)</translation>
    </message>
    <message>
        <source>Phone group:</source>
        <translation>Группа телефонов:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>send SMS on IP change</source>
        <translation>отправлять SMS при смене IP</translation>
    </message>
    <message>
        <source>Incoming connections control </source>
        <translation>Контроль входящих подключений </translation>
    </message>
    <message>
        <source>All clients connect</source>
        <translation>Все клиенты</translation>
    </message>
    <message>
        <source>uFN-protocol support</source>
        <translation>Протокол uFN</translation>
    </message>
    <message>
        <source>Connect on IP-address</source>
        <translation>По IP-адресу</translation>
    </message>
    <message>
        <source>Connect mode:</source>
        <translation>Подключение:</translation>
    </message>
    <message>
        <source>GPRS-login (IMEI)</source>
        <translation>GPRS-логин (IMEI)</translation>
    </message>
    <message>
        <source>GPRS-password</source>
        <translation>GPRS-пароль</translation>
    </message>
    <message>
        <source>Correct start ID without UFN-Brindoval:</source>
        <translation>Стартовый ID без UFN-Brindoval:</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$01 = 0x01 (hex),&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@1 = include IMEI,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@2 = include current SIM,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@3 = include SCID,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@4 = include CSQ,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$$ = $,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@@ = @&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$01 = 0x01 (hex),&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@1 = добавить IMEI,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@2 = добавить текущую SIM,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@3 = добавить SCID,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@4 = добавить CSQ,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$$ = $,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;@@ = @&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$01 = 0x01 (hex),&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$$ = $&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$01 = 0x01 (hex),&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$$ = $&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Before start ID</source>
        <translation>Перед стартовым ID</translation>
    </message>
    <message>
        <source>After start ID</source>
        <translation>После ID старта</translation>
    </message>
    <message>
        <source>Any string</source>
        <translation>Любая строка</translation>
    </message>
    <message>
        <source>Wait server&apos;s message:</source>
        <translation>Ждать ответ сервера:</translation>
    </message>
    <message>
        <source>uFN-Brindoval password</source>
        <translation>Пароль uFN-Brindoval</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Фиксированный</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайный</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Connection checking interval, min</source>
        <translation>Интервал проверки соединения, мин</translation>
    </message>
    <message>
        <source>Connection attempt interval, min</source>
        <translation>Интервал попыток подключения, мин</translation>
    </message>
    <message>
        <source>Time-out for reconnect  GPRS, min</source>
        <translation>Тайм-аут переподключения GPRS, мин</translation>
    </message>
    <message>
        <source>Main SIM</source>
        <translation>Основная SIM</translation>
    </message>
    <message>
        <source>Shedule:</source>
        <translation>Расписание:</translation>
    </message>
    <message>
        <source>Time-out for change SIM, min</source>
        <translation>Тайм-аут смены SIM, мин</translation>
    </message>
    <message>
        <source>0 - return to main SIM disabled</source>
        <translation>0 - возврат на основную SIM отключён</translation>
    </message>
    <message>
        <source>Return to main SIM, min</source>
        <translation>Возврат на основную SIM, мин</translation>
    </message>
    <message>
        <source>1.5</source>
        <translation>1.5</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>14400</source>
        <translation>14400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>28800</source>
        <translation>28800</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>56600</source>
        <translation>56600</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Стоп-биты</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>odd</source>
        <translation>нечёт</translation>
    </message>
    <message>
        <source>even</source>
        <translation>чёт</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>RTU</source>
        <translation>RTU</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Time-out, ms</source>
        <translation>Тайм-аут, мс</translation>
    </message>
    <message>
        <source>DCD</source>
        <translation>DCD</translation>
    </message>
    <message>
        <source>DSR</source>
        <translation>DSR</translation>
    </message>
    <message>
        <source>CTS</source>
        <translation>CTS</translation>
    </message>
    <message>
        <source>RING</source>
        <translation>RING</translation>
    </message>
    <message>
        <source>Set outputs to high level when power supplied</source>
        <translation>Высокий уровень на выходах при подаче питания</translation>
    </message>
    <message>
        <source>( If checked - high level, if not - low level )</source>
        <translation>( Отмечено - высокий уровень, не отмечено - низкий )</translation>
    </message>
    <message>
        <source>485</source>
        <translation>485</translation>
    </message>
    <message>
        <source>422</source>
        <translation>422</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Hard flow
control</source>
        <translation>Аппаратное
управление потоком</translation>
    </message>
    <message>
        <source>rts/cts</source>
        <translation>rts/cts</translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation>Вход/Выход</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Pull up/down</source>
        <translation>Подтяжка</translation>
    </message>
    <message>
        <source>Choice server 
for automatic work</source>
        <translation>Выбор сервера 
для автоматической работы</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Open the ADC settings</source>
        <translation>Открыть настройки АЦП</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Min pulse width, ms</source>
        <translation>Мин. длительность импульса, мс</translation>
    </message>
    <message>
        <source>Text SMS:</source>
        <translation>Текст SMS:</translation>
    </message>
    <message>
        <source>ADC</source>
        <translation>АЦП</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Server 1</source>
        <translation>Сервер 1</translation>
    </message>
    <message>
        <source>Server 2</source>
        <translation>Сервер 2</translation>
    </message>
    <message>
        <source>Server 3</source>
        <translation>Сервер 3</translation>
    </message>
    <message>
        <source>Server 4</source>
        <translation>Сервер 4</translation>
    </message>
    <message>
        <source>uFN brindoval</source>
        <translation>uFN brindoval</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Триггер</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Импульс</translation>
    </message>
    <message>
        <source>Trigger/pulse</source>
        <translation>Тип выхода</translation>
    </message>
    <message>
        <source>Pulse
length, sec</source>
        <translation>Длительность
импульса, с</translation>
    </message>
    <message>
        <source>Save the
state</source>
        <translation>Сохранять
состояние</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Data absence time, s</source>
        <translation>Время отсутствия данных, с</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Invert/normal</source>
        <translation>Полярность</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>Fixation step, mV</source>
        <translation>Шаг фиксации, мВ</translation>
    </message>
    <message>
        <source>Measurement period, hh:mm:ss</source>
        <translation>Период измерения, чч:мм:сс</translation>
    </message>
    <message>
        <source>Send to server</source>
        <translation>Отправка на сервер</translation>
    </message>
    <message>
        <source>Change state</source>
        <translation>Смена состояния</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Send period, count</source>
        <translation>Период отправки, кол-во</translation>
    </message>
    <message>
        <source>Encapsulation setting</source>
        <translation>Настройка инкапсуляции</translation>
    </message>
    <message>
        <source>Fixation step, mA</source>
        <translation>Шаг фиксации, мА</translation>
    </message>
    <message>
        <source> GPIO1 </source>
        <translation> GPIO1 </translation>
    </message>
    <message>
        <source> GPIO2 </source>
        <translation> GPIO2 </translation>
    </message>
    <message>
        <source> GPIO3 (GPO)</source>
        <translation> GPIO3 (GPO)</translation>
    </message>
    <message>
        <source>Name device:</source>
        <translation>Имя устройства:</translation>
    </message>
    <message>
        <source>if time out=0, error SMS no send again</source>
        <translation>при тайм-ауте 0 SMS об ошибке повторно не отправляется</translation>
    </message>
    <message>
        <source>Time-out to try again 
to send sms, min:</source>
        <translation>Тайм-аут повторной 
отправки SMS, мин:</translation>
    </message>
    <message>
        <source>Input SMS</source>
        <translation>Входящие SMS</translation>
    </message>
    <message>
        <source>Output SMS</source>
        <translation>Исходящие SMS</translation>
    </message>
    <message>
        <source>SMS password</source>
        <translation>Пароль SMS</translation>
    </message>
    <message>
        <source>Change setting by SMS is enabled</source>
        <translation>Настройка по SMS</translation>
    </message>
    <message>
        <source>Add time </source>
        <translation>Добавлять время </translation>
    </message>
    <message>
        <source>Add counter SMS</source>
        <translation>Счётчик в SMS</translation>
    </message>
    <message>
        <source>Counter reset</source>
        <translation>Сброс счётчика</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>Phone group for module reboot</source>
        <translation>Группа телефонов для перезагрузки модуля</translation>
    </message>
    <message>
        <source>Interval timer</source>
        <translation>Интервальный таймер</translation>
    </message>
    <message>
        <source>Time-out, 
hour</source>
        <translation>Тайм-аут, 
ч</translation>
    </message>
    <message>
        <source>Interval timer enable</source>
        <translation>Интервальный таймер</translation>
    </message>
    <message>
        <source>Daily timer</source>
        <translation>Суточный таймер</translation>
    </message>
    <message>
        <source>Daily timer enable</source>
        <translation>Суточный таймер</translation>
    </message>
    <message>
        <source>Reaction time, 
hh:mm</source>
        <translation>Время запуска,
чч:мм</translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;International&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;format&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Международный&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;формат&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Select all&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Выбрать все&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>+79XXXXXXXXX </source>
        <translation>+79XXXXXXXXX </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>No. Names</source>
        <translation>Имена номеров</translation>
    </message>
    <message>
        <source>Phone group</source>
        <translation>Группа телефонов</translation>
    </message>
    <message>
        <source>Code word</source>
        <translation>Кодовое слово</translation>
    </message>
    <message>
        <source>Shedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Звонок</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sanday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>Time 1:</source>
        <translation>Время 1:</translation>
    </message>
    <message>
        <source>Time 5:</source>
        <translation>Время 5:</translation>
    </message>
    <message>
        <source>Time 4:</source>
        <translation>Время 4:</translation>
    </message>
    <message>
        <source>Time 3:</source>
        <translation>Время 3:</translation>
    </message>
    <message>
        <source>Time 2:</source>
        <translation>Время 2:</translation>
    </message>
    <message>
        <source>Use schedule for connect to GPRS:</source>
        <translation>Подключаться к GPRS по расписанию:</translation>
    </message>
    <message>
        <source>Connect to GPRS at fixed time, hh:mm</source>
        <translation>Выход в GPRS в заданное время, чч:мм</translation>
    </message>
    <message>
        <source>Connect to GPRS periodically, hh:mm</source>
        <translation>Выход в GPRS периодически, чч:мм</translation>
    </message>
    <message>
        <source>Duration of GPRS connection, hh:mm</source>
        <translation>Длительность GPRS-соединения, чч:мм</translation>
    </message>
    <message>
        <source>Server2</source>
        <translation>Сервер2</translation>
    </message>
    <message>
        <source>Server1</source>
        <translation>Сервер1</translation>
    </message>
    <message>
        <source>Server4</source>
        <translation>Сервер4</translation>
    </message>
    <message>
        <source>Server3</source>
        <translation>Сервер3</translation>
    </message>
    <message>
        <source>Disconnect from GPRS on call</source>
        <translation>Отключаться от GPRS по звонку</translation>
    </message>
    <message>
        <source>Connect to GPRS on call</source>
        <translation>Подключаться к GPRS по звонку</translation>
    </message>
    <message>
        <source>Disconnect GPRS on code word:</source>
        <translation>Отключать GPRS по кодовому слову:</translation>
    </message>
    <message>
        <source>Disconnect from GPRS 
after data ended, min</source>
        <translation>Отключаться от GPRS 
после окончания данных, мин</translation>
    </message>
    <message>
        <source>Connect to GPRS on GPIO1 state change:</source>
        <translation>Подключаться к GPRS при смене состояния GPIO1:</translation>
    </message>
    <message>
        <source>Connect to GPRS on GPIO2 state change:</source>
        <translation>Подключаться к GPRS при смене состояния GPIO2:</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>State change</source>
        <translation>Смена состояния</translation>
    </message>
    <message>
        <source>Allowed any phone numbers</source>
        <translation>Разрешены любые номера</translation>
    </message>
    <message>
        <source>Automatic Speed Selection</source>
        <translation>Автовыбор скорости</translation>
    </message>
    <message>
        <source>2400 bps (V.22bis)</source>
        <translation>2400 бит/с (V.22bis)</translation>
    </message>
    <message>
        <source>4800 bps (V.32)</source>
        <translation>4800 бит/с (V.32)</translation>
    </message>
    <message>
        <source>9600 bps (V.32)</source>
        <translation>9600 бит/с (V.32)</translation>
    </message>
    <message>
        <source>14400 bps (V.34)</source>
        <translation>14400 бит/с (V.34)</translation>
    </message>
    <message>
        <source>2400 bps (V.110)</source>
        <translation>2400 бит/с (V.110)</translation>
    </message>
    <message>
        <source>4800 bps (V.110)</source>
        <translation>4800 бит/с (V.110)</translation>
    </message>
    <message>
        <source>9600 bps (V.110)</source>
        <translation>9600 бит/с (V.110)</translation>
    </message>
    <message>
        <source>14400 bps (V.110)</source>
        <translation>14400 бит/с (V.110)</translation>
    </message>
    <message>
        <source>Protocol type</source>
        <translation>Тип протокола</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Enter the number description&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Введите описание номера&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Save in .txt</source>
        <translation>Экспорт
в .txt</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> Подключение </translation>
    </message>
    <message>
        <source> GPIO </source>
        <translation> GPIO </translation>
    </message>
    <message>
        <source>CSD</source>
        <translation>CSD</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Прочие</translation>
    </message>
    <message>
        <source>COM-port</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Start log</source>
        <translation>Вести журнал</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>uFN</source>
        <translation>uFN</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>VEK Control
====================</source>
        <translation>VEK Control
====================</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>www.vek-dist.example</source>
        <translation>www.vek-dist.example</translation>
    </message>
    <message>
        <source> Device </source>
        <translation> Устройство </translation>
    </message>
    <message>
        <source> Setting </source>
        <translation> Настройки </translation>
    </message>
    <message>
        <source> Test </source>
        <translation> Тест </translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Справка </translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Contact  support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <source>GPIO1</source>
        <translation>GPIO1</translation>
    </message>
    <message>
        <source>GPIO2</source>
        <translation>GPIO2</translation>
    </message>
    <message>
        <source>&lt;style&gt;p{text-indent: 25px;}&lt;/style&gt;&lt;p&gt;VEK Control 12.01&lt;/p&gt;&lt;p&gt;This version was created for devices VEK2-232, VEK2-485, VEK3-232, VEK3-485 with firmware v.12.00 or later&lt;/p&gt;</source>
        <translation>&lt;style&gt;p{text-indent: 25px;}&lt;/style&gt;&lt;p&gt;VEK Control 12.01&lt;/p&gt;&lt;p&gt;Эта версия создана для устройств VEK2-232, VEK2-485, VEK3-232, VEK3-485 с прошивкой v.12.00 и новее&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;style&gt;p{text-indent: 25px;}&lt;/style&gt;&lt;p&gt;The VEK terminal modems are designed and built by a maker of equipment for remote data collection over GSM and UMTS networks.&lt;/p&gt;&lt;p&gt;Its devices link meters, controllers and other equipment with a serial port to dispatch and monitoring servers, among them the uFN Brindoval monitoring server.&lt;/p&gt;&lt;p&gt;Questions about the devices and this program are answered by the distributor&apos;s support service: use the links at the bottom of the window.&lt;/p&gt;</source>
        <translation>&lt;style&gt;p{text-indent: 25px;}&lt;/style&gt;&lt;p&gt;Терминальные модемы VEK разработаны и выпускаются производителем оборудования для удалённого сбора данных по сетям GSM и UMTS.&lt;/p&gt;&lt;p&gt;Его устройства связывают счётчики, контроллеры и другое оборудование с последовательным портом с диспетчерскими серверами и серверами мониторинга, в том числе с сервером мониторинга uFN Brindoval.&lt;/p&gt;&lt;p&gt;На вопросы об устройствах и этой программе отвечает служба поддержки дистрибьютора: воспользуйтесь ссылками внизу окна.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>version: </source>
        <translation>версия: </translation>
    </message>
    <message>
        <source>data: </source>
        <translation>дата: </translation>
    </message>
    <message>
        <source>authors: A. N. Example</source>
        <translation>авторы: A. N. Example</translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;B. O. Sample</source>
        <translation>&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;B. O. Sample</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>( Subscriber Identification Module )</source>
        <translation>( Модуль идентификации абонента )</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>( Communication port )</source>
        <translation>( Последовательный порт )</translation>
    </message>
    <message>
        <source>GPIO</source>
        <translation>GPIO</translation>
    </message>
    <message>
        <source>( General Purpose Input/Output )</source>
        <translation>( Входы/выходы общего назначения )</translation>
    </message>
    <message>
        <source>ADC:</source>
        <translation>АЦП:</translation>
    </message>
    <message>
        <source> GPIO1 - for RS485, GPIO2 - for RS232</source>
        <translation> GPIO1 - для RS485, GPIO2 - для RS232</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>( Short Message Service )</source>
        <translation>( Служба коротких сообщений )</translation>
    </message>
    <message>
        <source>WDT</source>
        <translation>WDT</translation>
    </message>
    <message>
        <source>( Watchdog timer )</source>
        <translation>( Сторожевой таймер )</translation>
    </message>
    <message>
        <source>Wait mode</source>
        <translation>Режим ожидания</translation>
    </message>
    <message>
        <source> - GPRS-connection - OFF, registered to the GSM - ON, calls and SMS - ON</source>
        <translation> - GPRS-соединение - ВЫКЛ, регистрация в GSM - ВКЛ, звонки и SMS - ВКЛ</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>  To work in this mode, GPIO direction should be set to &quot;IN&quot;!</source>
        <translation>  Для работы в этом режиме направление GPIO должно быть &quot;Вход&quot;!</translation>
    </message>
    <message>
        <source>( Circuit Switched Data )</source>
        <translation>( Передача данных по коммутируемому каналу )</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>чч:мм</translation>
    </message>
    <message>
        <source>Current time, </source>
        <translation>Текущее время, </translation>
    </message>
    <message>
        <source>The user guide was not found: %1</source>
        <translation>Руководство пользователя не найдено: %1</translation>
    </message>
    <message>
        <source>Show GPRS login</source>
        <translation>Показать GPRS-логин</translation>
    </message>
    <message>
        <source>0: not function for output</source>
        <translation>0: нет функции выхода</translation>
    </message>
    <message>
        <source>1: net state</source>
        <translation>1: состояние сети</translation>
    </message>
    <message>
        <source>2: active SIM</source>
        <translation>2: активная SIM</translation>
    </message>
    <message>
        <source>3: present SIM</source>
        <translation>3: наличие SIM</translation>
    </message>
    <message>
        <source>4: CSD</source>
        <translation>4: CSD</translation>
    </message>
    <message>
        <source>6: activity in the channel</source>
        <translation>6: активность в канале</translation>
    </message>
    <message>
        <source>7: module error signal</source>
        <translation>7: сигнал ошибки модуля</translation>
    </message>
    <message>
        <source>8: commands mode (by SMS)</source>
        <translation>8: командный режим (по SMS)</translation>
    </message>
    <message>
        <source>0: not function for input</source>
        <translation>0: нет функции входа</translation>
    </message>
    <message>
        <source>1: select the main SIM</source>
        <translation>1: выбор основной SIM</translation>
    </message>
    <message>
        <source>10: input event and send SMS</source>
        <translation>10: событие на входе, SMS</translation>
    </message>
    <message>
        <source>15: count</source>
        <translation>15: счёт</translation>
    </message>
    <message>
        <source>Without operator</source>
        <translation>Без оператора</translation>
    </message>
    <message>
        <source>Add new operator</source>
        <translation>Новый оператор</translation>
    </message>
    <message>
        <source>Operator: </source>
        <translation>Оператор: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Пользователь: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Пароль: </translation>
    </message>
    <message>
        <source>Set the default settings</source>
        <translation>Установлены настройки по умолчанию</translation>
    </message>
    <message>
        <source>Error enter data!</source>
        <translation>Ошибка ввода данных!</translation>
    </message>
    <message>
        <source>Error pasword!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>Record GPRS login</source>
        <translation>Запись логина GPRS</translation>
    </message>
    <message>
        <source>Write GPRS login - error!</source>
        <translation>Ошибка записи логина GPRS!</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>POWER ERR</source>
        <translation>ОШИБКА ПИТАНИЯ</translation>
    </message>
    <message>
        <source>RTC ERROR!</source>
        <translation>ОШИБКА RTC!</translation>
    </message>
    <message>
        <source>Record time</source>
        <translation>Запись времени</translation>
    </message>
    <message>
        <source>RTC error write</source>
        <translation>Ошибка записи RTC</translation>
    </message>
    <message>
        <source>Error reset</source>
        <translation>Ошибка сброса</translation>
    </message>
    <message>
        <source>Download VEK-settings</source>
        <translation>Запись настроек VEK</translation>
    </message>
    <message>
        <source>Write VEK - error!</source>
        <translation>Ошибка записи настроек VEK!</translation>
    </message>
    <message>
        <source>Read VEK-settings</source>
        <translation>Чтение настроек VEK</translation>
    </message>
    <message>
        <source>Read VEK - error</source>
        <translation>Ошибка чтения настроек VEK</translation>
    </message>
    <message>
        <source>Reset power and try again</source>
        <translation>Перезапустите питание и повторите попытку</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Текстовый файл</translation>
    </message>
    <message>
        <source>Saving the file</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>vek_set</source>
        <translation>Файл настроек VEK</translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation>Чтение файла</translation>
    </message>
    <message>
        <source>Loading file for&lt;br&gt;</source>
        <translation>Загружен файл для&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Check the settings!</source>
        <translation>&lt;br&gt;Проверьте настройки!</translation>
    </message>
    <message>
        <source>vek002</source>
        <translation>Файл прошивки VEK</translation>
    </message>
    <message>
        <source>The firmware file is empty</source>
        <translation>Файл прошивки пуст</translation>
    </message>
    <message>
        <source>The firmware file is too large</source>
        <translation>Файл прошивки слишком большой</translation>
    </message>
    <message>
        <source>Error open file</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <source>Device no answer</source>
        <translation>Устройство не отвечает</translation>
    </message>
    <message>
        <source>Download the program</source>
        <translation>Загрузка прошивки</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>CSD-mode is not testable</source>
        <translation>Режим CSD не поддерживает тестирование</translation>
    </message>
    <message>
        <source>Registration error</source>
        <translation>Ошибка регистрации в сети</translation>
    </message>
    <message>
        <source>Connect antenna and enter &quot;OK&quot;</source>
        <translation>Подключите антенну и нажмите &quot;OK&quot;</translation>
    </message>
    <message>
        <source>CSQ error</source>
        <translation>Ошибка CSQ</translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Время: </translation>
    </message>
    <message>
        <source>Error answer</source>
        <translation>Ошибка ответа</translation>
    </message>
    <message>
        <source>Specify PIN in settings</source>
        <translation>Укажите PIN-код в настройках</translation>
    </message>
    <message>
        <source>PIN error</source>
        <translation>Ошибка PIN-кода</translation>
    </message>
    <message>
        <source>Module error</source>
        <translation>Ошибка модуля</translation>
    </message>
    <message>
        <source>SIM-tray is empty</source>
        <translation>Лоток SIM-карты пуст</translation>
    </message>
    <message>
        <source>Module error: COM-port1 no answer</source>
        <translation>Ошибка модуля: COM-порт1 не отвечает</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Stop log</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>vek_log</source>
        <translation>Журнал VEK</translation>
    </message>
    <message>
        <source>New log-file</source>
        <translation>Новый файл журнала</translation>
    </message>
    <message>
        <source>Port no open</source>
        <translation>Порт не открыт</translation>
    </message>
    <message>
        <source>Could not write the file:</source>
        <translation>Не удалось записать файл:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Файл %1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Not saved. The device cannot take the value of:</source>
        <translation>Не сохранено. Устройство не может принять значение поля:</translation>
    </message>
    <message>
        <source>Line breaks in the file. These fields kept their value:</source>
        <translation>В файле есть переводы строк. Эти поля сохранили прежнее значение:</translation>
    </message>
    <message>
        <source>Could not read the file:</source>
        <translation>Не удалось прочитать файл:</translation>
    </message>
    <message>
        <source>This is not a settings file:</source>
        <translation>Это не файл настроек:</translation>
    </message>
    <message>
        <source>This file cannot be read. Replace it and lose what it holds?</source>
        <translation>Этот файл не удаётся прочитать. Заменить его и потерять то, что в нём хранится?</translation>
    </message>
</context>
<context>
    <name>add_operator_class</name>
    <message>
        <source>New operator</source>
        <translation>Новый оператор</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Want to add new operator?</source>
        <translation>Добавить нового оператора?</translation>
    </message>
    <message>
        <source>Error enter data!</source>
        <translation>Ошибка ввода данных!</translation>
    </message>
    <message>
        <source>Error open file</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <source>The operator added</source>
        <translation>Оператор добавлен</translation>
    </message>
    <message>
        <source>opr.ini cannot keep the characters of the field:</source>
        <translation>Файл opr.ini не может сохранить символы поля:</translation>
    </message>
</context>
<context>
    <name>com_port_connect_class</name>
    <message>
        <source>COM port</source>
        <translation>COM-порт</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation>COM-порт:</translation>
    </message>
</context>
<context>
    <name>gprs_pwd_class</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400;&quot;&gt;Default password: 0839&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400;&quot;&gt;Пароль по умолчанию: 0839&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter uFN-brindoval password:</source>
        <translation>Введите пароль uFN-brindoval:</translation>
    </message>
    <message>
        <source>PASSWORD CAN NOT BE READ!</source>
        <translation>ПАРОЛЬ НЕЛЬЗЯ ПРОЧИТАТЬ!</translation>
    </message>
</context>
<context>
    <name>password_enter_class</name>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>ENTER PASSWORD</source>
        <translation>ВВЕДИТЕ ПАРОЛЬ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error pasword!</source>
        <translation>Неверный пароль!</translation>
    </message>
</context>
<context>
    <name>pin_enter_class</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cansel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>PIN-code:</source>
        <translation>PIN-код:</translation>
    </message>
</context>
<context>
    <name>progress_bar_class</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>sim_in_class</name>
    <message>
        <source>Operator:  </source>
        <translation>Оператор:  </translation>
    </message>
    <message>
        <source>APN:  </source>
        <translation>APN:  </translation>
    </message>
    <message>
        <source>User:  </source>
        <translation>Пользователь:  </translation>
    </message>
    <message>
        <source>Password:  </source>
        <translation>Пароль:  </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Put SIM-card into the tray </source>
        <translation>Вставьте SIM-карту в лоток </translation>
    </message>
    <message>
        <source> and insert it to modem</source>
        <translation> и установите его в модем</translation>
    </message>
</context>
<context>
    <name>test_class</name>
    <message>
        <source>Raport</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Открыть отчёт</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Name </source>
        <translation>Имя </translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Место установки</translation>
    </message>
    <message>
        <source>Report about state modem</source>
        <translation>Отчёт о состоянии модема</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>END</source>
        <translation>КОНЕЦ</translation>
    </message>
    <message>
        <source>Main setting:</source>
        <translation>Основные настройки:</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Устройство: </translation>
    </message>
    <message>
        <source>IMEI: </source>
        <translation>IMEI: </translation>
    </message>
    <message>
        <source>Hardware: </source>
        <translation>Аппаратура: </translation>
    </message>
    <message>
        <source>Software: </source>
        <translation>Прошивка: </translation>
    </message>
    <message>
        <source>VEK - time: </source>
        <translation>Время VEK: </translation>
    </message>
    <message>
        <source>Device connected to </source>
        <translation>Устройство подключено к </translation>
    </message>
    <message>
        <source>: Data transfer= </source>
        <translation>: Передача данных= </translation>
    </message>
    <message>
        <source>Device is not connected to COM-port</source>
        <translation>Устройство не подключено к COM-порту</translation>
    </message>
    <message>
        <source>SIM 2:</source>
        <translation>SIM 2:</translation>
    </message>
    <message>
        <source>SIM 1:</source>
        <translation>SIM 1:</translation>
    </message>
    <message>
        <source>(Not detectable)</source>
        <translation>(Не определяется)</translation>
    </message>
    <message>
        <source>(Very weak)</source>
        <translation>(Очень слабый)</translation>
    </message>
    <message>
        <source> (Weak)</source>
        <translation> (Слабый)</translation>
    </message>
    <message>
        <source> (Medium)</source>
        <translation> (Средний)</translation>
    </message>
    <message>
        <source> (Strong)</source>
        <translation> (Сильный)</translation>
    </message>
    <message>
        <source> (Very strong)</source>
        <translation> (Очень сильный)</translation>
    </message>
    <message>
        <source>Network registration: </source>
        <translation>Регистрация в сети: </translation>
    </message>
    <message>
        <source>Operator: </source>
        <translation>Оператор: </translation>
    </message>
    <message>
        <source>CSQ: </source>
        <translation>CSQ: </translation>
    </message>
    <message>
        <source>uFN-Brindoval didn&apos;t answer</source>
        <translation>uFN-Brindoval не ответил</translation>
    </message>
    <message>
        <source>uFN-Brindoval send time: </source>
        <translation>Время отправки uFN-Brindoval: </translation>
    </message>
    <message>
        <source>. Connected= </source>
        <translation>. Подключено= </translation>
    </message>
    <message>
        <source>Work mode: </source>
        <translation>Режим работы: </translation>
    </message>
    <message>
        <source>&quot;Client&quot;</source>
        <translation>&quot;Клиент&quot;</translation>
    </message>
    <message>
        <source>GPRS: </source>
        <translation>GPRS: </translation>
    </message>
    <message>
        <source>Server 1: </source>
        <translation>Сервер 1: </translation>
    </message>
    <message>
        <source>Server 2: </source>
        <translation>Сервер 2: </translation>
    </message>
    <message>
        <source>&quot;Server&quot;</source>
        <translation>&quot;Сервер&quot;</translation>
    </message>
    <message>
        <source>Server started: </source>
        <translation>Сервер запущен: </translation>
    </message>
    <message>
        <source>uFN-Brindoval: </source>
        <translation>uFN-Brindoval: </translation>
    </message>
    <message>
        <source>Connection management(1): </source>
        <translation>Контроль соединения(1): </translation>
    </message>
    <message>
        <source>Connection management(2): </source>
        <translation>Контроль соединения(2): </translation>
    </message>
    <message>
        <source>MCC = </source>
        <translation>MCC = </translation>
    </message>
    <message>
        <source>MNC = </source>
        <translation>MNC = </translation>
    </message>
    <message>
        <source>LAC = </source>
        <translation>LAC = </translation>
    </message>
    <message>
        <source>cell = </source>
        <translation>сота = </translation>
    </message>
    <message>
        <source>BSIC = </source>
        <translation>BSIC = </translation>
    </message>
    <message>
        <source>chann = </source>
        <translation>канал = </translation>
    </message>
    <message>
        <source>RxLev = </source>
        <translation>RxLev = </translation>
    </message>
    <message>
        <source>RxLev Full = </source>
        <translation>RxLev Full = </translation>
    </message>
    <message>
        <source>RxLev Sub = </source>
        <translation>RxLev Sub = </translation>
    </message>
    <message>
        <source>RxQual = </source>
        <translation>RxQual = </translation>
    </message>
    <message>
        <source>RxQual Full = </source>
        <translation>RxQual Full = </translation>
    </message>
    <message>
        <source>RxQual Sub = </source>
        <translation>RxQual Sub = </translation>
    </message>
    <message>
        <source>Timeslot = </source>
        <translation>Таймслот = </translation>
    </message>
    <message>
        <source>Cell Monitoring - Serving cell:</source>
        <translation>Мониторинг сот - обслуживающая сота:</translation>
    </message>
    <message>
        <source>Cell Monitoring - other data:</source>
        <translation>Мониторинг сот - прочие данные:</translation>
    </message>
    <message>
        <source>TA = </source>
        <translation>TA = </translation>
    </message>
    <message>
        <source>RSSI = </source>
        <translation>RSSI = </translation>
    </message>
    <message>
        <source>BER = </source>
        <translation>BER = </translation>
    </message>
    <message>
        <source>Neighbour cell %1:</source>
        <translation>Соседняя сота %1:</translation>
    </message>
</context>
<context>
    <name>warning_class</name>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>WARNING:</source>
        <translation>Внимание:</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
</context>
</TS>
