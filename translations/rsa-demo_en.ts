<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>explain/blocks</name>
    <message numerus="yes">
        <source>%n symbol(s)</source>
        <translation>
            <numerusform>%n symbol</numerusform>
            <numerusform>%n symbols</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text&apos;s %1 fill %Ln block(s) exactly, so textbook padding adds nothing.</source>
        <translation>
            <numerusform>The text&apos;s %1 fill %Ln block exactly, so textbook padding adds nothing.</numerusform>
            <numerusform>The text&apos;s %1 fill %Ln blocks exactly, so textbook padding adds nothing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text&apos;s %1 leave %2 for block %3, the last; textbook padding fills it with %n × %4: %5. Decrypting gives them back as part of the text: the reader sees where the message ends.</source>
        <translation>
            <numerusform>The text&apos;s %1 leave %2 for block %3, the last; textbook padding fills it with %n × %4: %5. Decrypting gives it back as part of the text: the reader sees where the message ends.</numerusform>
            <numerusform>The text&apos;s %1 leave %2 for block %3, the last; textbook padding fills it with %n × %4: %5. Decrypting gives them back as part of the text: the reader sees where the message ends.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) at or above n = %1 (marked): %2. Encryption sees only m mod %1, so they come back as m mod %1, not as themselves.</source>
        <translation>
            <numerusform>%Ln symbol is at or above n = %1 (marked): %2. Encryption sees only m mod %1, so they come back as m mod %1, not as themselves.</numerusform>
            <numerusform>%Ln symbols are at or above n = %1 (marked): %2. Encryption sees only m mod %1, so they come back as m mod %1, not as themselves.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text&apos;s %1 fill %Ln block(s) exactly, so a whole block of padding follows, block %2: %3.</source>
        <translation>
            <numerusform>The text&apos;s %1 fill %Ln block exactly, so a whole block of padding follows, block %2: %3.</numerusform>
            <numerusform>The text&apos;s %1 fill %Ln blocks exactly, so a whole block of padding follows, block %2: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/classroom</name>
    <message numerus="yes">
        <source>%n member(s) in the class.</source>
        <translation>
            <numerusform>%n member is in the class.</numerusform>
            <numerusform>%n members are in the class.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/realkeys</name>
    <message numerus="yes">
        <source>%n candidate(s) drawn, %1 reached Miller–Rabin; the key took %2.</source>
        <translation>
            <numerusform>%n candidate was drawn, %1 reached Miller–Rabin; the key took %2.</numerusform>
            <numerusform>%n candidates were drawn, %1 reached Miller–Rabin; the key took %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/signature</name>
    <message numerus="yes">
        <source>SHA-256 of the message’s %Ln byte(s):</source>
        <translation>
            <numerusform>SHA-256 of the message’s %Ln byte:</numerusform>
            <numerusform>SHA-256 of the message’s %Ln bytes:</numerusform>
        </translation>
    </message>
</context>
</TS>
