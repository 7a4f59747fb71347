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
        <source>The text&apos;s %1 fill %Ln block(s) exactly, so a whole block of padding follows, block %2: %3.</source>
        <translation>
            <numerusform>The text&apos;s %1 fill %Ln block exactly, so a whole block of padding follows, block %2: %3.</numerusform>
            <numerusform>The text&apos;s %1 fill %Ln blocks exactly, so a whole block of padding follows, block %2: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) at or above n = %1 (marked): %2. Encryption sees only m mod %1, so they come back as m mod %1, not as themselves.</source>
        <translation>
            <numerusform>%Ln symbol is at or above n = %1 (marked): %2. Encryption sees only m mod %1, so they come back as m mod %1, not as themselves.</numerusform>
            <numerusform>%Ln symbols are at or above n = %1 (marked): %2. Encryption sees only m mod %1, so they come back as m mod %1, not as themselves.</numerusform>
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
    <name>explain/format</name>
    <message numerus="yes">
        <source>%1… (%Ln characters)</source>
        <translation>
            <numerusform>%1… (%Ln character)</numerusform>
            <numerusform>%1… (%Ln characters)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/keys</name>
    <message numerus="yes">
        <source>Leaving out e = 1, which changes nothing (%1 = m), gives %Ln key(s).</source>
        <translation>
            <numerusform>Leaving out e = 1, which changes nothing (%1 = m), gives %Ln key.</numerusform>
            <numerusform>Leaving out e = 1, which changes nothing (%1 = m), gives %Ln keys.</numerusform>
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
    <name>explain/sentences</name>
    <message numerus="yes">
        <source>%1 (%2) at least n = %3, so decrypting gives back the remainder(s) modulo %3 (%4): RSA can only bring back numbers below n.</source>
        <translation>
            <numerusform>%1 (%2) is at least n = %3, so decrypting gives back its remainder modulo %3 (%4): RSA can only bring back numbers below n.</numerusform>
            <numerusform>%1 (%2) are at least n = %3, so decrypting gives back their remainders modulo %3 (%4): RSA can only bring back numbers below n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) at least n = %3, so decrypting never gives it (them) back: RSA can only bring back numbers below n.</source>
        <translation>
            <numerusform>%1 (%2) is at least n = %3, so decrypting never gives it back: RSA can only bring back numbers below n.</numerusform>
            <numerusform>%1 (%2) are at least n = %3, so decrypting never gives them back: RSA can only bring back numbers below n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) larger than n = %3, so decrypting gives back the remainder(s) modulo %3 (%4): RSA can only bring back numbers below n.</source>
        <translation>
            <numerusform>%1 (%2) is larger than n = %3, so decrypting gives back its remainder modulo %3 (%4): RSA can only bring back numbers below n.</numerusform>
            <numerusform>%1 (%2) are larger than n = %3, so decrypting gives back their remainders modulo %3 (%4): RSA can only bring back numbers below n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) larger than n = %3, so decrypting never gives it (them) back: RSA can only bring back numbers below n.</source>
        <translation>
            <numerusform>%1 (%2) is larger than n = %3, so decrypting never gives it back: RSA can only bring back numbers below n.</numerusform>
            <numerusform>%1 (%2) are larger than n = %3, so decrypting never gives them back: RSA can only bring back numbers below n.</numerusform>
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
<context>
    <name>explain/text</name>
    <message numerus="yes">
        <source>%Ln byte(s) at or above n = %1 (marked): %2. Encryption sees only b mod %1, so they come back as b mod %1, not as themselves.</source>
        <translation>
            <numerusform>%Ln byte is at or above n = %1 (marked): %2. Encryption sees only b mod %1, so they come back as b mod %1, not as themselves.</numerusform>
            <numerusform>%Ln bytes are at or above n = %1 (marked): %2. Encryption sees only b mod %1, so they come back as b mod %1, not as themselves.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s) at or above n = %1 (marked): %2. No plain byte encrypts to them modulo %1.</source>
        <translation>
            <numerusform>%Ln byte is at or above n = %1 (marked): %2. No plain byte encrypts to them modulo %1.</numerusform>
            <numerusform>%Ln bytes are at or above n = %1 (marked): %2. No plain byte encrypts to them modulo %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/warnings</name>
    <message numerus="yes">
        <source>%Ln byte(s) of the %1 at or above n = %2 not coming back: %3. Encryption sees only b mod %2.</source>
        <translation>
            <numerusform>%Ln byte of the %1 is at or above n = %2 and does not come back: %3. Encryption sees only b mod %2.</numerusform>
            <numerusform>%Ln bytes of the %1 are at or above n = %2 and do not come back: %3. Encryption sees only b mod %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 at or below −%2: decrypting gives a number from −%3 to %3, never that one (those).</source>
        <translation>
            <numerusform>%1 is at or below −%2: decrypting gives a number from −%3 to %3, never that one.</numerusform>
            <numerusform>%1 are at or below −%2: decrypting gives a number from −%3 to %3, never those.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>session/classlist</name>
    <message numerus="yes">
        <source>… and %n more row(s)</source>
        <translation>
            <numerusform>… and %n more row</numerusform>
            <numerusform>… and %n more rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more key(s) share(s) a factor with another key</source>
        <translation>
            <numerusform>… and %n more key shares a factor with another key</numerusform>
            <numerusform>… and %n more keys share a factor with another key</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more name(s) given twice</source>
        <translation>
            <numerusform>… and %n more name given twice</numerusform>
            <numerusform>… and %n more names given twice</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of %1 do(es) not read and is (are) left out;</source>
        <translation>
            <numerusform>%n row of %1 does not read and is left out;</numerusform>
            <numerusform>%n rows of %1 do not read and are left out;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> the %n key(s) that read is (are) listed:</source>
        <translation>
            <numerusform> the %n key that read is listed:</numerusform>
            <numerusform> the %n keys that read are listed:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are only %1 primes of %2 digits, and the %n key(s) of this list whose moduli have %3 or %4 digits (the length of a product of two such primes) drew %5 of them. </source>
        <translation>
            <numerusform>There are only %1 primes of %2 digits, and the %n key of this list whose moduli have %3 or %4 digits (the length of a product of two such primes) drew %5 of them. </numerusform>
            <numerusform>There are only %1 primes of %2 digits, and the %n keys of this list whose moduli have %3 or %4 digits (the length of a product of two such primes) drew %5 of them. </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) read. Choose a row (a click, or the arrow keys) to make its key theirs: then Encrypt for them, Verify their signature, or Break their key as Eve.</source>
        <translation>
            <numerusform>%n key read. Choose a row (a click, or the arrow keys) to make its key theirs: then Encrypt for them, Verify their signature, or Break their key as Eve.</numerusform>
            <numerusform>%n keys read. Choose a row (a click, or the arrow keys) to make its key theirs: then Encrypt for them, Verify their signature, or Break their key as Eve.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) do(es) not read and is (are) left out; a key line is name,n,e.</source>
        <translation>
            <numerusform>%n row does not read and is left out; a key line is name,n,e.</numerusform>
            <numerusform>%n rows do not read and are left out; a key line is name,n,e.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>text/alphabet</name>
    <message numerus="yes">
        <source>The alphabet %1 has %n symbol(s): an alphabet needs 2 or more</source>
        <translation>
            <numerusform>The alphabet %1 has %n symbol: an alphabet needs 2 or more</numerusform>
            <numerusform>The alphabet %1 has %n symbols: an alphabet needs 2 or more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>text/cipher</name>
    <message numerus="yes">
        <source>the greatest block of %n symbol(s) is %1</source>
        <translation>
            <numerusform>the greatest block of %n symbol is %1</numerusform>
            <numerusform>the greatest block of %n symbols is %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n symbol(s) %1</source>
        <translation>
            <numerusform>of %n symbol %1</numerusform>
            <numerusform>of %n symbols %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>blocks of %n symbol(s) in base %1 are below %2</source>
        <translation>
            <numerusform>blocks of %n symbol in base %1 are below %2</numerusform>
            <numerusform>blocks of %n symbols in base %1 are below %2</numerusform>
        </translation>
    </message>
</context>
</TS>
