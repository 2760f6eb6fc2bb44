<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix downloadbeheerder</translation>
    </message>
</context>
</TS>
