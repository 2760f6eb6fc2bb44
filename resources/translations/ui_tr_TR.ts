<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Zelvaronix İndirme Yöneticisi</translation>
    </message>
</context>
</TS>
