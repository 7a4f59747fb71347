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
</TS>
