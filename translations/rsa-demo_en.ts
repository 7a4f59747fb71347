<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TExchangePage</name>
    <message numerus="yes">
        <source>%n message(s); the newest first</source>
        <translation>
            <numerusform>%n message; the newest first</numerusform>
            <numerusform>%n messages; the newest first</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message numerus="yes">
        <source>%n worksheet(s) in %1; their answer key, for the teacher only, in %2.</source>
        <translation>
            <numerusform>%n worksheet in %1; its answer key, for the teacher only, in %2.</numerusform>
            <numerusform>%n worksheets in %1; their answer key, for the teacher only, in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n worksheet(s) in %1; their answer key, for the teacher only, in %2; the key also in %3.</source>
        <translation>
            <numerusform>%n worksheet in %1; its answer key, for the teacher only, in %2; the key also in %3.</numerusform>
            <numerusform>%n worksheets in %1; their answer key, for the teacher only, in %2; the key also in %3.</numerusform>
        </translation>
    </message>
</context>
</TS>
