<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiper Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modul</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>RSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List every key pair that p and q admit, and show the modulus n = p * q.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>p: the first number. Real RSA takes a prime; the demo accepts any whole number. Enter generates the keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q: the second number, a prime in real RSA. Enter generates the keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The modulus n = p * q. Every encryption and decryption is computed modulo n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiper Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the cipher text as numbers: each cipher value in decimal, separated by blanks. Then Encript and Decript take a modulus of any size. Switching converts the text that is there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public exponents e: the numbers from 2 to phi - 1 that share no factor with phi = (p - 1)(q - 1). Pick one to choose a key pair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private exponents d: for each e, the smallest d of 2 or more with e * d = 1 modulo phi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt the plain text with the selected public key: each byte b becomes b^e mod n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypts the Plain Text into the Chiper Text with the selected public key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypt the cipher text with the selected private key: each byte c becomes c^d mod n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypts the Chiper Text into the Plain Text with the selected private key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plain text. Encript turns each of its bytes into one cipher byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSA turns a message into numbers and 
raises each number to a power modulo n. 
Pick two primes p and q, multiply them, 
and the product is the modulus n = p * q. 
A public exponent e shares no factor 
with phi = (p - 1) * (q - 1), and the 
private exponent d undoes it, because 
e * d leaves the remainder 1 by phi. 
Anyone who knows e and n can encrypt; 
only the holder of d can decrypt. 
Numbers this small are easy to break, 
but they show every step exactly.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cipher text, one symbol for each byte; bytes that have no letter show as symbols such as ␍ and ␊. With Numbers checked, each cipher value in decimal instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plain number m. Encript computes c = m^e mod n; a number at or above n comes back reduced modulo n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Number 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6882</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Number 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3268</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Number 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7966</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Number 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6683</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cipher number c. Decript computes m = c^d mod n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiper Number 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiper Number 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiper Number 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiper Number 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt the four plain numbers with the selected public key: c = m^e mod n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypts Plain Number 1 to 4 into Chiper Number 1 to 4 with the selected public key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypt the four cipher numbers with the selected private key: m = c^d mod n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypts Chiper Number 1 to 4 into Plain Number 1 to 4 with the selected private key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiper Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open or close the explanation beside the window: how each result is computed, step by step, and what to watch out for (F1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the eavesdropper: from n and the selected public exponent alone, factor n, compute d and read the cipher numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two random primes with the digits beside into p and q, then Generate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random primes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many decimal digits the random primes have: 2 to 9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits of the random primes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block length k: with Numbers checked, k symbols of the alphabet make one block, a number below n, and each block is encrypted as one number. 1: one number per symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alphabet of the blocks: Bytes (every byte, its code), A–Z (A = 0 … Z = 25), Space, A–Z (space = 0, A = 1 … Z = 26), or type the symbols of your own, in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, A–Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the last block of k &gt;= 2 symbols is completed: textbook (a shorter last block filled with the alphabet&apos;s first symbol, which decrypting gives back; nothing added to a text that fills its blocks) or exact (a 1, then 0s, which decrypting takes off).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textbook (fill with the first symbol)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact (1, then 0s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How a block&apos;s symbols make its number: b-adic (digits in base the alphabet&apos;s size) or decimal pairs (each symbol two decimal digits, as textbooks write letters).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b-adic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimal pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explain/attacks/factor</name>
    <message>
        <source>%1 no</source>
        <translation>%1 nein</translation>
    </message>
    <message>
        <source>%1 yes</source>
        <translation>%1 ja</translation>
    </message>
    <message>
        <source>%1 yes, twice</source>
        <translation>%1 ja, zweimal</translation>
    </message>
    <message>
        <source>%1 yes, %2 times</source>
        <translation>%1 ja, %2-mal</translation>
    </message>
    <message>
        <source>%1: %2 = %3 &gt; %1, so %1 is prime</source>
        <translation>%1: %2 = %3 &gt; %1, daher ist %1 eine Primzahl</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>4. Why real RSA is safe</source>
        <translation>4. Warum echtes RSA sicher ist</translation>
    </message>
    <message>
        <source>Trial division tries the primes up to √n: a composite n always has a prime factor of at most √n, since two factors both above √n would multiply to more than n (the larger factor may well be above √n: 55 = 5 · 11). Up to x there are about x / ln x primes, so a modulus n takes about √n / ln √n trial divisions when its smaller prime is near √n, as in RSA. This computer did about %1 divisions per second (measured just now on %2 divisions of %3); each time below is the count divided by that rate.</source>
        <translation>Die Probedivision probiert die Primzahlen bis √n: Ein zusammengesetztes n hat immer einen Primfaktor von höchstens √n, denn zwei Faktoren, die beide größer als √n sind, ergäben zusammen mehr als n (der größere Faktor darf durchaus über √n liegen: 55 = 5 · 11). Bis x gibt es etwa x / ln x Primzahlen, daher braucht ein Modul n etwa √n / ln √n Probedivisionen, wenn seine kleinere Primzahl nahe bei √n liegt, wie bei RSA. Dieser Computer schaffte etwa %1 Divisionen pro Sekunde (eben gemessen an %2 Divisionen von %3); jede Zeit unten ist die Anzahl geteilt durch diese Rate.</translation>
    </message>
    <message>
        <source>digits of n</source>
        <translation>Stellen von n</translation>
    </message>
    <message>
        <source>trial divisions</source>
        <translation>Probedivisionen</translation>
    </message>
    <message>
        <source>what they count</source>
        <translation>was sie zählen</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>%1 (this n)</source>
        <translation>%1 (dieses n)</translation>
    </message>
    <message>
        <source>the primes up to √n, for a smaller prime near √n</source>
        <translation>die Primzahlen bis √n, für eine kleinere Primzahl nahe √n</translation>
    </message>
    <message>
        <source>The universe is about 1.4 · %1 years old. Pollard&apos;s rho needs about √p steps for the smaller prime p of n, for 617 digits still about %2. The best known method, the general number field sieve, is much faster than both, yet the largest RSA modulus factored with it so far has 250 digits (RSA-250, in 2020, about 2,700 core-years of computing). A 617-digit n is far beyond reach, and without its primes nobody can compute φ or d.</source>
        <translation>Das Universum ist etwa 1,4 · %1 Jahre alt. Pollards Rho-Methode braucht etwa √p Schritte für die kleinere Primzahl p von n, bei 617 Stellen immer noch etwa %2. Das beste bekannte Verfahren, das allgemeine Zahlkörpersieb, ist viel schneller als beide, doch der größte damit bisher faktorisierte RSA-Modul hat 250 Stellen (RSA-250, im Jahr 2020, etwa 2700 Rechenkern-Jahre). Ein 617-stelliges n ist weit außer Reichweite, und ohne seine Primzahlen kann niemand φ oder d berechnen.</translation>
    </message>
    <message>
        <source>3. Eve reads %1</source>
        <translation>3. Eve liest %1</translation>
    </message>
    <message>
        <source>Eve has intercepted %1 sent to %2. With d she reads it as %2 would, each number c to %3 mod n:</source>
        <translation>Eve hat %1 an %2 abgefangen. Mit d liest sie sie, wie %2 es täte, jede Zahl c als %3 mod n:</translation>
    </message>
    <message>
        <source>Eve has intercepted %1 sent to them. With d she reads it as the owner would, each number c to %2 mod n:</source>
        <translation>Eve hat %1 an die Person mit diesem Schlüssel abgefangen. Mit d liest sie sie, wie die Besitzerin oder der Besitzer des Schlüssels es täte, jede Zahl c als %2 mod n:</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>die Nachricht</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>%1 is empty: whatever anyone encrypts for %2 with this key from now on, Eve reads.</source>
        <translation>%1: leer. Was auch immer jemand von jetzt an mit diesem Schlüssel für %2 verschlüsselt, Eve liest es.</translation>
    </message>
    <message>
        <source>%1 is empty: whatever anyone encrypts for them with this key from now on, Eve reads.</source>
        <translation>%1: leer. Was auch immer jemand von jetzt an mit diesem Schlüssel für die Person verschlüsselt, Eve liest es.</translation>
    </message>
    <message>
        <source>%1 does not read as numbers, so Eve reads nothing of it; whatever anyone encrypts for %2 with this key, she reads.</source>
        <translation>%1 lässt sich nicht als Zahlen lesen, daher liest Eve nichts davon; was auch immer jemand mit diesem Schlüssel für %2 verschlüsselt, liest sie.</translation>
    </message>
    <message>
        <source>%1 does not read as numbers, so Eve reads nothing of it; whatever anyone encrypts for them with this key, she reads.</source>
        <translation>%1 lässt sich nicht als Zahlen lesen, daher liest Eve nichts davon; was auch immer jemand mit diesem Schlüssel für die Person verschlüsselt, liest sie.</translation>
    </message>
    <message>
        <source>Break: Eve knows only the public key (n, e) = (%1, %2)</source>
        <translation>Brechen: Eve kennt nur den öffentlichen Schlüssel (n, e) = (%1, %2)</translation>
    </message>
    <message>
        <source>Break: Eve knows only the modulus n = %1</source>
        <translation>Brechen: Eve kennt nur den Modul n = %1</translation>
    </message>
    <message>
        <source>Eve, the eavesdropper, knows what everyone knows: %1’s public key (n, e), %2, and %3 sent to %1. She does not know p, q or φ. To compute d she needs φ, and for φ the primes of n.</source>
        <translation>Eve, die Lauscherin, weiß, was alle wissen: den öffentlichen Schlüssel (n, e) von %1, %2, und %3 an %1. Sie kennt weder p noch q noch φ. Um d zu berechnen, braucht sie φ, und für φ die Primzahlen von n.</translation>
    </message>
    <message>
        <source>Eve, the eavesdropper, knows what everyone knows: their public key (n, e), %1, and %2 sent to them. She does not know p, q or φ. To compute d she needs φ, and for φ the primes of n.</source>
        <translation>Eve, die Lauscherin, weiß, was alle wissen: den öffentlichen Schlüssel (n, e) der Person, %1, und %2 an sie. Sie kennt weder p noch q noch φ. Um d zu berechnen, braucht sie φ, und für φ die Primzahlen von n.</translation>
    </message>
    <message>
        <source>Eve, the eavesdropper, knows what everyone knows: the %1 n and the public exponent e. She has intercepted the numbers in %2 … 4. She does not know p, q or φ. To compute d she needs φ, and for φ the primes of n.</source>
        <translation>Eve, die Lauscherin, weiß, was alle wissen: den %1 n und den öffentlichen Exponenten e. Sie hat die Zahlen in %2 … 4 abgefangen. Sie kennt weder p noch q noch φ. Um d zu berechnen, braucht sie φ, und für φ die Primzahlen von n.</translation>
    </message>
    <message>
        <source>The Chiper Numbers were encrypted with another key, (n, e) = (%1, %2), not with the key Eve breaks here, (%3, %4): they are no ciphers of this key, and what this key&apos;s d makes of them is no message. Select the key, Encript the Plain Numbers with it and press Break again.</source>
        <translation>Die Geheimzahlen wurden mit einem anderen Schlüssel verschlüsselt, (n, e) = (%1, %2), nicht mit dem Schlüssel, den Eve hier bricht, (%3, %4): Sie sind keine Geheimzahlen dieses Schlüssels, und was das d dieses Schlüssels aus ihnen macht, ist keine Nachricht. Wähle den Schlüssel, verschlüssele die Klarzahlen damit mit „Verschlüsseln“ und klicke erneut auf „Brechen“.</translation>
    </message>
    <message>
        <source>Encript wrote the Chiper Numbers with this very key, so they are its ciphers.</source>
        <translation>„Verschlüsseln“ hat die Geheimzahlen mit genau diesem Schlüssel geschrieben, daher sind sie seine Geheimzahlen.</translation>
    </message>
    <message>
        <source>Which key wrote the Chiper Numbers is not known (they were typed, or Encript has not written them): Eve reads them as ciphers of this key, as far as they can be.</source>
        <translation>Mit welchem Schlüssel die Geheimzahlen geschrieben wurden, ist nicht bekannt (sie wurden eingetippt, oder „Verschlüsseln“ hat sie nicht geschrieben): Eve liest sie als Geheimzahlen dieses Schlüssels, soweit sie es sein können.</translation>
    </message>
    <message>
        <source>%1: no valid number</source>
        <translation>%1: keine gültige Zahl</translation>
    </message>
    <message>
        <source>%1 = %2 is at or below −%3: it cannot be a cipher of this key, which gives numbers from −%4 to %4 only</source>
        <translation>%1 = %2 ist höchstens −%3: Das kann keine Geheimzahl dieses Schlüssels sein, der nur Zahlen von −%4 bis %4 liefert</translation>
    </message>
    <message>
        <source>%1 = %2 is at or above n = %3: it cannot be a cipher of this key, which gives numbers from −%4 to %4 only</source>
        <translation>%1 = %2 ist mindestens n = %3: Das kann keine Geheimzahl dieses Schlüssels sein, der nur Zahlen von −%4 bis %4 liefert</translation>
    </message>
    <message>
        <source>e = %1: every message encrypts to 1%2, so every cipher number is 1 and carries nothing: the message is lost, not hidden, and there is nothing to break.</source>
        <translation>e = %1: Jede Nachricht wird zu 1 verschlüsselt%2, daher ist jede Geheimzahl 1 und trägt nichts: Die Nachricht ist verloren, nicht verborgen, und es gibt nichts zu brechen.</translation>
    </message>
    <message>
        <source> (the program halves a negative exponent toward 0, and a remainder of −1 never multiplies the number in)</source>
        <translation> (das Programm halbiert einen negativen Exponenten in Richtung 0, und ein Rest von −1 multipliziert die Zahl nie hinein)</translation>
    </message>
    <message>
        <source>e = 1: the program gives every message as it is, not even reduced, so a cipher of this key is the message itself.</source>
        <translation>e = 1: Das Programm gibt jede Nachricht unverändert zurück, nicht einmal reduziert, daher ist eine Geheimzahl dieses Schlüssels die Nachricht selbst.</translation>
    </message>
    <message>
        <source>So %1 is the message itself.</source>
        <translation>Daher ist %1 die Nachricht selbst.</translation>
    </message>
    <message>
        <source>the message %1</source>
        <translation>die Nachricht %1</translation>
    </message>
    <message>
        <source>n = 0: every encryption fails with “Division by zero”, so there is no cipher to read.</source>
        <translation>n = 0: Jede Verschlüsselung scheitert mit „Division durch null“, daher gibt es keine Geheimzahl zu lesen.</translation>
    </message>
    <message>
        <source>n = %1: every number modulo 1 is 0, so every cipher number is 0: the message is lost, not hidden.</source>
        <translation>n = %1: Jede Zahl modulo 1 ist 0, daher ist jede Geheimzahl 0: Die Nachricht ist verloren, nicht verborgen.</translation>
    </message>
    <message>
        <source>n = %1 is negative: the program&apos;s remainders keep the sign of the number divided, so working modulo %1 is working modulo %2. Eve factors %2.</source>
        <translation>n = %1 ist negativ: Die Reste des Programms behalten das Vorzeichen der geteilten Zahl, daher ist Rechnen modulo %1 dasselbe wie Rechnen modulo %2. Eve zerlegt %2 in Primfaktoren.</translation>
    </message>
    <message>
        <source>1. Eve factors n</source>
        <translation>1. Eve zerlegt n in Primfaktoren</translation>
    </message>
    <message>
        <source>Trial division: divide by 2, 3, 5, 7, … (the primes in order) until one leaves no remainder, then go on with the quotient. A number with no prime factor up to its square root is prime.</source>
        <translation>Probedivision: Teile durch 2, 3, 5, 7, … (die Primzahlen der Reihe nach), bis eine ohne Rest aufgeht, und mache dann mit dem Quotienten weiter. Eine Zahl ohne Primfaktor bis zu ihrer Quadratwurzel ist eine Primzahl.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln trial division(s): %1 at this computer&apos;s rate (section 4).</source>
        <translation>
            <numerusform>%Ln Probedivision: %1 bei der Rate dieses Computers (Abschnitt 4).</numerusform>
            <numerusform>%Ln Probedivisionen: %1 bei der Rate dieses Computers (Abschnitt 4).</numerusform>
        </translation>
    </message>
    <message>
        <source>the divisions written out in section 1</source>
        <translation>die in Abschnitt 1 ausgeschriebenen Divisionen</translation>
    </message>
    <message>
        <source>the primes up to √%1, as trial division alone would take (Eve went on with Miller–Rabin)</source>
        <translation>die Primzahlen bis √%1, wie sie die Probedivision allein bräuchte (Eve machte mit Miller–Rabin weiter)</translation>
    </message>
    <message>
        <source>the primes up to √%1, as trial division alone would take (Eve went on with Pollard&apos;s rho)</source>
        <translation>die Primzahlen bis √%1, wie sie die Probedivision allein bräuchte (Eve machte mit Pollards Rho-Methode weiter)</translation>
    </message>
    <message numerus="yes">
        <source>No prime below %1 divides %2, and trial division by every prime up to its square root would take %Ln trial(s) in all.</source>
        <translation>
            <numerusform>Keine Primzahl unter %1 teilt %2, und die Probedivision durch jede Primzahl bis zu ihrer Quadratwurzel bräuchte insgesamt %Ln Versuch.</numerusform>
            <numerusform>Keine Primzahl unter %1 teilt %2, und die Probedivision durch jede Primzahl bis zu ihrer Quadratwurzel bräuchte insgesamt %Ln Versuche.</numerusform>
        </translation>
    </message>
    <message>
        <source>No prime below %1 divides %2, and trial division by every prime up to its square root would take about %3 trials in all.</source>
        <translation>Keine Primzahl unter %1 teilt %2, und die Probedivision durch jede Primzahl bis zu ihrer Quadratwurzel bräuchte insgesamt etwa %3 Versuche.</translation>
    </message>
    <message>
        <source>The Miller–Rabin test (checking %1 ≡ 1 and its square roots for a few a) shows at once: %2 is prime.</source>
        <translation>Der Miller-Rabin-Test (er prüft %1 ≡ 1 und dessen Quadratwurzeln für einige a) zeigt sofort: %2 ist eine Primzahl.</translation>
    </message>
    <message>
        <source>Eve switches to Pollard&apos;s rho: from x = 2 she computes x → %1 + c mod n again and again. Modulo an unknown prime p of n the values must repeat after about √p steps, and then the gcd of a difference of two values and n reveals p.</source>
        <translation>Eve wechselt zu Pollards Rho-Methode: Ab x = 2 berechnet sie immer wieder x → %1 + c mod n. Modulo einer unbekannten Primzahl p von n müssen sich die Werte nach etwa √p Schritten wiederholen, und dann verrät der ggT einer Differenz zweier Werte und n die Primzahl p.</translation>
    </message>
    <message numerus="yes">
        <source>Pollard&apos;s rho: %1 = %2 · %3 after %Ln steps (%4)</source>
        <translation>
            <numerusform>Pollards Rho-Methode: %1 = %2 · %3 nach %Ln Schritt (%4)</numerusform>
            <numerusform>Pollards Rho-Methode: %1 = %2 · %3 nach %Ln Schritten (%4)</numerusform>
        </translation>
    </message>
    <message>
        <source>n = %1 is prime</source>
        <translation>n = %1 ist eine Primzahl</translation>
    </message>
    <message>
        <source>2. φ and d</source>
        <translation>2. φ und d</translation>
    </message>
    <message>
        <source>n = %1 is prime: φ(n) = n − 1, since every number from 1 to n − 1 shares no prime with it. This is the true φ(n); a prime n needs no factoring at all, and anyone can compute d from it.</source>
        <translation>n = %1 ist eine Primzahl: φ(n) = n − 1, denn jede Zahl von 1 bis n − 1 hat keinen Primfaktor mit ihr gemeinsam. Das ist das wahre φ(n); ein n, das eine Primzahl ist, braucht gar keine Zerlegung, und jeder kann daraus d berechnen.</translation>
    </message>
    <message>
        <source>n = %1 = %2 is not the product of two distinct primes, so Eve uses the true φ(n): how many of the numbers 1 … n share no prime with n. Each prime power %3 of n gives %4 · (r − 1). The key lists use (p − 1)(q − 1) of the window&apos;s own p and q, which is φ(n) only for two distinct primes.</source>
        <translation>n = %1 = %2 ist nicht das Produkt zweier verschiedener Primzahlen, daher nimmt Eve das wahre φ(n): wie viele der Zahlen 1 … n keinen Primfaktor mit n gemeinsam haben. Jede Primzahlpotenz %3 von n trägt %4 · (r − 1) bei. Die Schlüssellisten nehmen (p − 1)(q − 1) aus dem p und q des Fensters, und das ist φ(n) nur für zwei verschiedene Primzahlen.</translation>
    </message>
    <message>
        <source>No key row is selected, so Eve has no public exponent e to invert yet: select a key under %1 and press Break again, and she computes its d from this φ.</source>
        <translation>Keine Schlüsselzeile ist ausgewählt, daher hat Eve noch keinen öffentlichen Exponenten e zum Invertieren: Wähle einen Schlüssel unter %1 und klicke erneut auf „Brechen“, dann berechnet sie aus diesem φ sein d.</translation>
    </message>
    <message>
        <source>d is the inverse of e = %1 modulo φ = %2, found by extended Euclid just as for the key lists:</source>
        <translation>d ist das Inverse von e = %1 modulo φ = %2, gefunden mit dem erweiterten euklidischen Algorithmus wie bei den Schlüssellisten:</translation>
    </message>
    <message>
        <source>e = %1 shares the factor %2 with φ(n) = %3: no d undoes it for every message, since e gives some different messages the same cipher. Eve cannot read the message this way, and neither can the key&apos;s owner: the listed d = %4 does not decrypt every number either.</source>
        <translation>e = %1 hat den Faktor %2 mit φ(n) = %3 gemeinsam: Kein d macht es für jede Nachricht rückgängig, denn e gibt manchen verschiedenen Nachrichten dieselbe Geheimzahl. Eve kann die Nachricht so nicht lesen, und die Besitzerin oder der Besitzer des Schlüssels auch nicht: Auch das angezeigte d = %4 entschlüsselt nicht jede Zahl.</translation>
    </message>
    <message>
        <source>e = %1 shares the factor %2 with φ(n) = %3: no d undoes it for every message, since e gives some different messages the same cipher. Eve cannot read the message this way, and neither can the key&apos;s owner: no d decrypts every number.</source>
        <translation>e = %1 hat den Faktor %2 mit φ(n) = %3 gemeinsam: Kein d macht es für jede Nachricht rückgängig, denn e gibt manchen verschiedenen Nachrichten dieselbe Geheimzahl. Eve kann die Nachricht so nicht lesen, und die Besitzerin oder der Besitzer des Schlüssels auch nicht: Kein d entschlüsselt jede Zahl.</translation>
    </message>
    <message>
        <source>Eve has the private key (n, d) = (%1, %2). What only %3 could do, Eve now does too: read what anyone encrypts for %3, and sign in %3’s name.</source>
        <translation>Eve hat den privaten Schlüssel (n, d) = (%1, %2). Was nur %3 konnte, kann Eve jetzt auch: lesen, was jemand für %3 verschlüsselt, und im Namen von %3 signieren.</translation>
    </message>
    <message>
        <source>Eve has the private key (n, d) = (%1, %2). What only the owner could do, Eve now does too: read what anyone encrypts for them, and sign in their name.</source>
        <translation>Eve hat den privaten Schlüssel (n, d) = (%1, %2). Was nur die Besitzerin oder der Besitzer des Schlüssels konnte, kann Eve jetzt auch: lesen, was jemand für diese Person verschlüsselt, und in ihrem Namen signieren.</translation>
    </message>
    <message>
        <source>Eve has the private key (n, d) = (%1, %2). No key row is selected, so there is no listed d to compare it with.</source>
        <translation>Eve hat den privaten Schlüssel (n, d) = (%1, %2). Keine Schlüsselzeile ist ausgewählt, daher gibt es kein angezeigtes d zum Vergleich.</translation>
    </message>
    <message>
        <source>This is the d of the %1 list: Eve has the private key (n, d) = (%2, %3).</source>
        <translation>Das ist das d aus der Liste %1: Eve hat den privaten Schlüssel (n, d) = (%2, %3).</translation>
    </message>
    <message>
        <source>The %1 list shows d = %2, a different number: see below whether the two read the message alike.</source>
        <translation>Die Liste %1 zeigt d = %2, eine andere Zahl: Unten siehst du, ob beide die Nachricht gleich lesen.</translation>
    </message>
    <message>
        <source>3. Eve reads the intercepted numbers</source>
        <translation>3. Eve liest die abgefangenen Zahlen</translation>
    </message>
    <message>
        <source> (the listed d gives %1)</source>
        <translation> (das angezeigte d ergibt %1)</translation>
    </message>
    <message>
        <source>The owner of the private key reads the same numbers.</source>
        <translation>Die Besitzerin oder der Besitzer des privaten Schlüssels liest dieselben Zahlen.</translation>
    </message>
</context>
<context>
    <name>session/attacks</name>
    <message>
        <source>Factor n</source>
        <translation>n zerlegen</translation>
    </message>
    <message>
        <source>Eve factors n (trial division, then Pollard&apos;s rho), computes φ and d as the owner did, and reads the cipher values.</source>
        <translation>Eve zerlegt n in Primfaktoren (Probedivision, dann Pollards Rho-Methode), berechnet φ und d wie die Besitzerin oder der Besitzer des Schlüssels und liest die Geheimzahlen.</translation>
    </message>
    <message>
        <source>Plain values:</source>
        <translation>Klarwerte:</translation>
    </message>
</context>
<context>
    <name>session/attacks/factor</name>
    <message>
        <source>published for anyone who writes to them</source>
        <translation>veröffentlicht für alle, die der Person schreiben</translation>
    </message>
    <message>
        <source>the cipher numbers</source>
        <translation>die Geheimzahlen</translation>
    </message>
    <message>
        <source>n = %1 is below 2: there is nothing to factor.</source>
        <translation>n = %1 ist kleiner als 2: Es gibt nichts zu zerlegen.</translation>
    </message>
    <message>
        <source>n = %1 is prime: φ(n) = n − 1 without factoring anything.</source>
        <translation>n = %1 ist eine Primzahl: φ(n) = n − 1, ohne etwas zu zerlegen.</translation>
    </message>
    <message>
        <source>%1, d = %2: the cipher numbers read.</source>
        <translation>%1, d = %2: Die Geheimzahlen sind gelesen.</translation>
    </message>
    <message>
        <source>%1: e = %2 has no private exponent to find.</source>
        <translation>%1: Zu e = %2 gibt es keinen privaten Exponenten.</translation>
    </message>
    <message>
        <source>%1: e = %2 shares a factor with φ(n), so no d exists.</source>
        <translation>%1: e = %2 hat einen Faktor mit φ(n) gemeinsam, daher gibt es kein d.</translation>
    </message>
</context>
</TS>
