<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO">
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
</context>
</TS>
