<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TRealKeysPage</name>
    <message numerus="yes">
        <source>%1 bits, %n hex digit(s)</source>
        <translation>
            <numerusform>%1 bits, %n hex digits</numerusform>
            <numerusform>%1 bits, %n hex digits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bits, %n digit(s)</source>
        <translation>
            <numerusform>%1 bits, %n digits</numerusform>
            <numerusform>%1 bits, %n digits</numerusform>
        </translation>
    </message>
</context>
</TS>
