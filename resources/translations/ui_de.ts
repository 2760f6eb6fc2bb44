<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix Download-Manager</translation>
    </message>
</context>
</TS>
