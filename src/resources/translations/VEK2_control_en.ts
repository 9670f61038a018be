<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainVEK</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMEI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization with PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current setting file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work with the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>


Default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>


Open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>


Write VEK-settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write VEK-settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>


Save the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>


Read VEK-settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write GPRS  login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 4-digit password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN-code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter servise-mode password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service-mode 
password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSD only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uFN Brindoval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserv:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encapsulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server №1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server №2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server №3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server №4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP/port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uFN Brindoval ( server №1 )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring by uFN-Brindoval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring TCP/IP connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> SMS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WDT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> SIM </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> COM port </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Phone No. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Wait </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send SMS if the closed GPRS-connection </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out after the closing GPRS, min
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read timeout, mks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM/UMTS  (pref. 3G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM/UMTS  (pref. 2G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UMTS (3G only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM (2G only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send SMS on IP change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming connections control </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All clients connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uFN-protocol support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect on IP-address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS-login (IMEI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS-password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct start ID without UFN-Brindoval:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$01 = 0x01 (hex),&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;$$ = $&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before start ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After start ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait server&apos;s message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uFN-Brindoval password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection checking interval, min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection attempt interval, min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out for reconnect  GPRS, min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out for change SIM, min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - return to main SIM disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to main SIM, min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>56600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out, ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set outputs to high level when power supplied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( If checked - high level, if not - low level )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>422</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard flow
control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rts/cts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In/Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull up/down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice server 
for automatic work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the ADC settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min pulse width, ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text SMS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uFN brindoval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger/pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse
length, sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the
state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data absence time, s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert/normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixation step, mV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement period, hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send period, count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encapsulation setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixation step, mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GPIO1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GPIO2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GPIO3 (GPO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>if time out=0, error SMS no send again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out to try again 
to send sms, min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change setting by SMS is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add time </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add counter SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone group for module reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out, 
hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval timer enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily timer enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reaction time, 
hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;International&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;format&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:600; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Select all&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+79XXXXXXXXX </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use schedule for connect to GPRS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to GPRS at fixed time, hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to GPRS periodically, hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration of GPRS connection, hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from GPRS on call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to GPRS on call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect GPRS on code word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from GPRS 
after data ended, min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to GPRS on GPIO1 state change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to GPRS on GPIO2 state change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed any phone numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Speed Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400 bps (V.22bis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800 bps (V.32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600 bps (V.32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14400 bps (V.34)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400 bps (V.110)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800 bps (V.110)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600 bps (V.110)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14400 bps (V.110)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Enter the number description&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save in .txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Connect </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GPIO </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM-port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uFN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEK Control
====================</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.vek-dist.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Device </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Setting </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Test </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Help </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact  support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;style&gt;p{text-indent: 25px;}&lt;/style&gt;&lt;p&gt;VEK Control 12.01&lt;/p&gt;&lt;p&gt;This version was created for devices VEK2-232, VEK2-485, VEK3-232, VEK3-485 with firmware v.12.00 or later&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;style&gt;p{text-indent: 25px;}&lt;/style&gt;&lt;p&gt;The VEK terminal modems are designed and built by a maker of equipment for remote data collection over GSM and UMTS networks.&lt;/p&gt;&lt;p&gt;Its devices link meters, controllers and other equipment with a serial port to dispatch and monitoring servers, among them the uFN Brindoval monitoring server.&lt;/p&gt;&lt;p&gt;Questions about the devices and this program are answered by the distributor&apos;s support service: use the links at the bottom of the window.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>authors: A. N. Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp;B. O. Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Subscriber Identification Module )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Communication port )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( General Purpose Input/Output )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GPIO1 - for RS485, GPIO2 - for RS232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Short Message Service )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WDT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Watchdog timer )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - GPRS-connection - OFF, registered to the GSM - ON, calls and SMS - ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  To work in this mode, GPIO direction should be set to &quot;IN&quot;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( Circuit Switched Data )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide was not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show GPRS login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0: not function for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: net state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2: active SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3: present SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4: CSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6: activity in the channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7: module error signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8: commands mode (by SMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0: not function for input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: select the main SIM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10: input event and send SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15: count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error enter data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error pasword!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record GPRS login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write GPRS login - error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POWER ERR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTC ERROR!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTC error write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download VEK-settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write VEK - error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read VEK-settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read VEK - error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset power and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vek_set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file for&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Check the settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vek002</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSD-mode is not testable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect antenna and enter &quot;OK&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSQ error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify PIN in settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM-tray is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module error: COM-port1 no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vek_log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New log-file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port no open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved. The device cannot take the value of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line breaks in the file. These fields kept their value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a settings file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be read. Replace it and lose what it holds?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>add_operator_class</name>
    <message>
        <source>New operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to add new operator?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error enter data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operator added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opr.ini cannot keep the characters of the field:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>com_port_connect_class</name>
    <message>
        <source>COM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gprs_pwd_class</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-family:&apos;Arial&apos;; font-size:10pt; font-weight:400;&quot;&gt;Default password: 0839&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter uFN-brindoval password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASSWORD CAN NOT BE READ!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>password_enter_class</name>
    <message>
        <source>Enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER PASSWORD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error pasword!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pin_enter_class</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cansel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN-code:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress_bar_class</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sim_in_class</name>
    <message>
        <source>Operator:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APN:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put SIM-card into the tray </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and insert it to modem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>test_class</name>
    <message>
        <source>Raport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report about state modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main setting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMEI: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEK - time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connected to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: Data transfer= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is not connected to COM-port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIM 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Not detectable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Very weak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Weak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Medium)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Strong)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Very strong)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network registration: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSQ: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uFN-Brindoval didn&apos;t answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uFN-Brindoval send time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Connected= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work mode: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Client&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server 1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server 2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Server&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server started: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uFN-Brindoval: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection management(1): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection management(2): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCC = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MNC = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAC = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSIC = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chann = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RxLev = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RxLev Full = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RxLev Sub = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RxQual = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RxQual Full = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RxQual Sub = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeslot = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Monitoring - Serving cell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell Monitoring - other data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TA = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BER = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neighbour cell %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>warning_class</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
