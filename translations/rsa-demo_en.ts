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
    <name>classroom/roster</name>
    <message numerus="yes">
        <source>%1 and %Ln others</source>
        <comment>the same modulus as these</comment>
        <translation>
            <numerusform>%1 and %Ln other</numerusform>
            <numerusform>%1 and %Ln others</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln others</source>
        <comment>the moduli of these</comment>
        <translation>
            <numerusform>%1 and %Ln other</numerusform>
            <numerusform>%1 and %Ln others</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli/numbercommands</name>
    <message numerus="yes">
        <source>none of the %n convergents of e/n factors n = %1: d is above n^(1/4)/3 (above %2 here), or the primes of n are far apart in size, or (n, e) is no RSA key</source>
        <translation>
            <numerusform>none of the %n convergents of e/n factors n = %1: d is above n^(1/4)/3 (above %2 here), or the primes of n are far apart in size, or (n, e) is no RSA key</numerusform>
            <numerusform>none of the %n convergents of e/n factors n = %1: d is above n^(1/4)/3 (above %2 here), or the primes of n are far apart in size, or (n, e) is no RSA key</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/attacks/commonfactor</name>
    <message numerus="yes">
        <source>Common factor: %Ln public key(s) tested together</source>
        <translation>
            <numerusform>Common factor: %Ln public key tested together</numerusform>
            <numerusform>Common factor: %Ln public keys tested together</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Two keys whose moduli share a prime p are both broken by one gcd: gcd(n₁, n₂) = p, found by Euclid in a moment, and then q = n/p, φ and d follow. Comparing every pair of the %1 moduli takes %2 gcd(s); batch GCD does it in one sweep. A product tree multiplies the moduli in pairs up to P = n₁·n₂·…; a remainder tree takes P modulo the square of every node on the way down, ending with P mod %3 for each modulus. Then (P mod %3)/nᵢ is the product of all the other moduli, modulo nᵢ, and gᵢ = gcd(nᵢ, (P mod %3)/nᵢ) is the gcd of nᵢ with all of them at once.</source>
        <translation>
            <numerusform>Two keys whose moduli share a prime p are both broken by one gcd: gcd(n₁, n₂) = p, found by Euclid in a moment, and then q = n/p, φ and d follow. Comparing every pair of the %1 moduli takes %2 gcd; batch GCD does it in one sweep. A product tree multiplies the moduli in pairs up to P = n₁·n₂·…; a remainder tree takes P modulo the square of every node on the way down, ending with P mod %3 for each modulus. Then (P mod %3)/nᵢ is the product of all the other moduli, modulo nᵢ, and gᵢ = gcd(nᵢ, (P mod %3)/nᵢ) is the gcd of nᵢ with all of them at once.</numerusform>
            <numerusform>Two keys whose moduli share a prime p are both broken by one gcd: gcd(n₁, n₂) = p, found by Euclid in a moment, and then q = n/p, φ and d follow. Comparing every pair of the %1 moduli takes %2 gcds; batch GCD does it in one sweep. A product tree multiplies the moduli in pairs up to P = n₁·n₂·…; a remainder tree takes P modulo the square of every node on the way down, ending with P mod %3 for each modulus. Then (P mod %3)/nᵢ is the product of all the other moduli, modulo nᵢ, and gᵢ = gcd(nᵢ, (P mod %3)/nᵢ) is the gcd of nᵢ with all of them at once.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moduli, %n level(s) of products above them; P has %2 bits</source>
        <translation>
            <numerusform>%1 moduli, %n level of products above them; P has %2 bits</numerusform>
            <numerusform>%1 moduli, %n levels of products above them; P has %2 bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln key(s) broken. For each, the gcd with a key that shares its prime, its primes, φ and, from its public exponent, d:</source>
        <translation>
            <numerusform>%Ln key is broken. For each, the gcd with a key that shares its prime, its primes, φ and, from its public exponent, d:</numerusform>
            <numerusform>%Ln keys are broken. For each, the gcd with a key that shares its prime, its primes, φ and, from its public exponent, d:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/attacks/dictionary</name>
    <message numerus="yes">
        <source>Here each block is %n symbol(s) of an alphabet of %1 (values 0 … %2) written in base %3, v₁·%4 + … + v_k: %5 = %6 possible blocks, the largest %7.</source>
        <translation>
            <numerusform>Here each block is %n symbol of an alphabet of %1 (values 0 … %2) written in base %3, v₁·%4 + … + v_k: %5 = %6 possible blocks, the largest %7.</numerusform>
            <numerusform>Here each block is %n symbols of an alphabet of %1 (values 0 … %2) written in base %3, v₁·%4 + … + v_k: %5 = %6 possible blocks, the largest %7.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln value(s) the cipher of no block: not a block of this kind encrypted with (n, e).</source>
        <translation>
            <numerusform>%Ln value is the cipher of no block: not a block of this kind encrypted with (n, e).</numerusform>
            <numerusform>%Ln values are the cipher of no block: not a block of this kind encrypted with (n, e).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln value(s) from several blocks, and not even the key&apos;s owner can tell which was sent.</source>
        <translation>
            <numerusform>%Ln value comes from several blocks, and not even the key&apos;s owner can tell which was sent.</numerusform>
            <numerusform>%Ln values come from several blocks, and not even the key&apos;s owner can tell which was sent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>And e gives different blocks below n the same cipher (%Ln value(s)), so (n, e) is no working key pair.</source>
        <translation>
            <numerusform>And e gives different blocks below n the same cipher (%Ln value), so (n, e) is no working key pair.</numerusform>
            <numerusform>And e gives different blocks below n the same cipher (%Ln values), so (n, e) is no working key pair.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/attacks/factor</name>
    <message numerus="yes">
        <source>%Ln trial division(s): %1 at this computer&apos;s rate (section 4).</source>
        <translation>
            <numerusform>%Ln trial division: %1 at this computer&apos;s rate (section 4).</numerusform>
            <numerusform>%Ln trial divisions: %1 at this computer&apos;s rate (section 4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No prime below %1 divides %2, and trial division by every prime up to its square root would take %Ln trial(s) in all.</source>
        <translation>
            <numerusform>No prime below %1 divides %2, and trial division by every prime up to its square root would take %Ln trial in all.</numerusform>
            <numerusform>No prime below %1 divides %2, and trial division by every prime up to its square root would take %Ln trials in all.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pollard&apos;s rho: %1 = %2 · %3 after %Ln steps (%4)</source>
        <translation>
            <numerusform>Pollard&apos;s rho: %1 = %2 · %3 after %Ln steps (%4)</numerusform>
            <numerusform>Pollard&apos;s rho: %1 = %2 · %3 after %Ln steps (%4)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/attacks/forgery</name>
    <message numerus="yes">
        <source>%1 for the forged message, found after %Ln try(s) (n = %2 on average). Real signatures use a modulus of 2048 bits or more and sign the whole digest, padded (RSA-PSS or PKCS #1 v1.5): finding another message with the same SHA-256 digest would take about %3 tries.</source>
        <translation>
            <numerusform>%1 for the forged message, found after %Ln try (n = %2 on average). Real signatures use a modulus of 2048 bits or more and sign the whole digest, padded (RSA-PSS or PKCS #1 v1.5): finding another message with the same SHA-256 digest would take about %3 tries.</numerusform>
            <numerusform>%1 for the forged message, found after %Ln tries (n = %2 on average). Real signatures use a modulus of 2048 bits or more and sign the whole digest, padded (RSA-PSS or PKCS #1 v1.5): finding another message with the same SHA-256 digest would take about %3 tries.</numerusform>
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
    <name>print/worksheet</name>
    <message numerus="yes">
        <source>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits. The students&apos; sheets are in a file of their own.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits. The students&apos; sheets are in a file of their own.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits. The students&apos; sheets are in a file of their own.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits, class code %2. The students&apos; sheets are in a file of their own.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits, class code %2. The students&apos; sheets are in a file of their own.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits, class code %2. The students&apos; sheets are in a file of their own.&lt;/p&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>session/attacks/commonfactor</name>
    <message numerus="yes">
        <source>%Ln of %1 key(s) broken: each shares a prime with another key. The first: %2 (its p, q and d are shown); choose a row of Broken keys for another.</source>
        <translation>
            <numerusform>%Ln of %1 key is broken: each shares a prime with another key. The first: %2 (its p, q and d are shown); choose a row of Broken keys for another.</numerusform>
            <numerusform>%Ln of %1 keys are broken: each shares a prime with another key. The first: %2 (its p, q and d are shown); choose a row of Broken keys for another.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>session/attacks/dictionary</name>
    <message numerus="yes">
        <source>Read %1 of %Ln distinct cipher value(s) from %2 blocks encrypted with the public key alone (? where none or several blocks fit).</source>
        <translation>
            <numerusform>Read %1 of %Ln distinct cipher value from %2 blocks encrypted with the public key alone (? where none or several blocks fit).</numerusform>
            <numerusform>Read %1 of %Ln distinct cipher values from %2 blocks encrypted with the public key alone (? where none or several blocks fit).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %1 of %Ln distinct cipher value(s) from %2 blocks encrypted with the public key alone.</source>
        <translation>
            <numerusform>Read %1 of %Ln distinct cipher value from %2 blocks encrypted with the public key alone.</numerusform>
            <numerusform>Read %1 of %Ln distinct cipher values from %2 blocks encrypted with the public key alone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>session/attacks/forgery</name>
    <message numerus="yes">
        <source>s verifies the message with “%1” appended, found after %Ln try(s).</source>
        <translation>
            <numerusform>s verifies the message with “%1” appended, found after %Ln try.</numerusform>
            <numerusform>s verifies the message with “%1” appended, found after %Ln tries.</numerusform>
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
