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
        <translation type="unfinished">b-adisch</translation>
    </message>
    <message>
        <source>decimal pairs</source>
        <translation type="unfinished">Dezimalpaare</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>arith/arith</name>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
</context>
<context>
    <name>arith/padding</name>
    <message>
        <source>the message has %1 bytes; this key and padding take at most %2</source>
        <translation>die Nachricht hat %1 Bytes; dieser Schlüssel mit diesem Padding nimmt höchstens %2</translation>
    </message>
    <message>
        <source>the key is too small for a PKCS#1 v1.5 signature with SHA-256</source>
        <translation>der Schlüssel ist zu klein für eine Signatur nach PKCS#1 v1.5 mit SHA-256</translation>
    </message>
    <message>
        <source>the key is too small for PSS with SHA-256 and a salt of 32 bytes</source>
        <translation>der Schlüssel ist zu klein für PSS mit SHA-256 und einem Salt von 32 Bytes</translation>
    </message>
    <message>
        <source>the padding is wrong</source>
        <translation>das Padding ist falsch</translation>
    </message>
</context>
<context>
    <name>arith/realkey</name>
    <message>
        <source>a key has 512 to 16384 bits, a multiple of 16</source>
        <translation>ein Schlüssel hat 512 bis 16384 Bit, ein Vielfaches von 16</translation>
    </message>
    <message>
        <source>e must be odd, at least 3 and below 2^256</source>
        <translation>e muss ungerade sein, mindestens 3 und kleiner als 2^256</translation>
    </message>
    <message>
        <source>e has no inverse</source>
        <translation>e hat kein Inverses</translation>
    </message>
    <message>
        <source>p and q must be above 1</source>
        <translation>p und q müssen größer als 1 sein</translation>
    </message>
    <message>
        <source>q has no inverse modulo p</source>
        <translation>q hat kein Inverses modulo p</translation>
    </message>
    <message>
        <source>p · q is not n</source>
        <translation>p · q ist nicht n</translation>
    </message>
    <message>
        <source>p is not prime</source>
        <translation>p ist keine Primzahl</translation>
    </message>
    <message>
        <source>q is not prime</source>
        <translation>q ist keine Primzahl</translation>
    </message>
    <message>
        <source>e · d is not 1 modulo λ(n)</source>
        <translation>e · d ist nicht 1 modulo λ(n)</translation>
    </message>
    <message>
        <source>dP is not d mod (p − 1)</source>
        <translation>dP ist nicht d mod (p − 1)</translation>
    </message>
    <message>
        <source>dQ is not d mod (q − 1)</source>
        <translation>dQ ist nicht d mod (q − 1)</translation>
    </message>
    <message>
        <source>qInv is not q⁻¹ mod p</source>
        <translation>qInv ist nicht q⁻¹ mod p</translation>
    </message>
    <message>
        <source>the number is not below n</source>
        <translation>die Zahl ist nicht kleiner als n</translation>
    </message>
    <message>
        <source>not a decimal number</source>
        <translation>keine Dezimalzahl</translation>
    </message>
    <message>
        <source>not a hexadecimal number</source>
        <translation>keine Hexadezimalzahl</translation>
    </message>
    <message>
        <source>the number does not fit in %1 bytes</source>
        <translation>die Zahl passt nicht in %1 Bytes</translation>
    </message>
</context>
<context>
    <name>arith/seedstream</name>
    <message>
        <source>the digits of a prime are from 2 to 9, not %1</source>
        <translation>eine Primzahl hat 2 bis 9 Ziffern, nicht %1</translation>
    </message>
    <message>
        <source>an exercise needs two distinct primes below 2^32</source>
        <translation>eine Übung braucht zwei verschiedene Primzahlen unter 2^32</translation>
    </message>
    <message>
        <source>φ = %1 leaves no public exponent among the primes from 3 to 97</source>
        <translation>φ = %1 lässt unter den Primzahlen von 3 bis 97 keinen öffentlichen Exponenten zu</translation>
    </message>
</context>
<context>
    <name>session/classlink</name>
    <message>
        <source>Not in a class: join one on the Class page (Alt+5) to send.</source>
        <translation>Nicht in einer Klasse: Tritt auf der Seite „Klasse“ (Alt+5) einer bei, um zu schicken.</translation>
    </message>
    <message>
        <source>No member of the class is named &apos;%1&apos;: choose them in the class&apos;s keys.</source>
        <translation>Niemand in der Klasse heißt &apos;%1&apos;: Wähle die Person unter den Schlüsseln der Klasse.</translation>
    </message>
</context>
<context>
    <name>session/classlist</name>
    <message numerus="yes">
        <source>… and %n more row(s)</source>
        <translation>
            <numerusform>… und %n weitere Zeile</numerusform>
            <numerusform>… und %n weitere Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more key(s) share(s) a factor with another key</source>
        <translation>
            <numerusform>… und %n weiterer Schlüssel hat einen gemeinsamen Faktor mit einem anderen Schlüssel</numerusform>
            <numerusform>… und %n weitere Schlüssel haben einen gemeinsamen Faktor mit einem anderen Schlüssel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more name(s) given twice</source>
        <translation>
            <numerusform>… und %n weiterer doppelt angegebener Name</numerusform>
            <numerusform>… und %n weitere doppelt angegebene Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>No key in %1:</source>
        <translation>Kein Schlüssel in %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of %1 do(es) not read and is (are) left out;</source>
        <translation>
            <numerusform>%n Zeile von %1 ist nicht lesbar und wird ausgelassen;</numerusform>
            <numerusform>%n Zeilen von %1 sind nicht lesbar und werden ausgelassen;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> the %n key(s) that read is (are) listed:</source>
        <translation>
            <numerusform> der %n lesbare Schlüssel wird aufgeführt:</numerusform>
            <numerusform> die %n lesbaren Schlüssel werden aufgeführt:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are only %1 primes of %2 digits, and the %n key(s) of this list whose moduli have %3 or %4 digits (the length of a product of two such primes) drew %5 of them. </source>
        <translation>
            <numerusform>Es gibt nur %1 Primzahlen mit %2 Stellen, und der %n Schlüssel dieser Liste, dessen Modul %3 oder %4 Stellen hat (die Länge eines Produkts zweier solcher Primzahlen), hat %5 davon gezogen. </numerusform>
            <numerusform>Es gibt nur %1 Primzahlen mit %2 Stellen, und die %n Schlüssel dieser Liste, deren Moduln %3 oder %4 Stellen haben (die Länge eines Produkts zweier solcher Primzahlen), haben %5 davon gezogen. </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 draws among %2 primes cannot all differ: some prime is certain to be drawn twice.</source>
        <translation>%1 Ziehungen unter %2 Primzahlen können nicht alle verschieden sein: Sicher wird eine Primzahl zweimal gezogen.</translation>
    </message>
    <message>
        <source>When each key is two distinct primes of %1 digits drawn at random (as the Exercise page and Random on the Keys page draw them), some prime is drawn twice with probability %2 (the birthday paradox: %3 draws among %4), so a shared prime is what this class should expect, however good the random generator.</source>
        <translation>Besteht jeder Schlüssel aus zwei verschiedenen zufällig gezogenen Primzahlen mit %1 Stellen (wie die Seite „Übung“ und „Zufällig“ auf der Seite „Schlüssel“ sie ziehen), wird mit der Wahrscheinlichkeit %2 eine Primzahl zweimal gezogen (das Geburtstagsparadoxon: %3 Ziehungen unter %4). Eine gemeinsame Primzahl ist in dieser Klasse daher zu erwarten, wie gut der Zufallsgenerator auch ist.</translation>
    </message>
    <message>
        <source>When each key is two distinct primes of %1 digits drawn at random (as the Exercise page and Random on the Keys page draw them), some prime is drawn twice with probability %2 (the birthday paradox: %3 draws among %4), so a shared prime by chance is unlikely here: more likely two students typed the same p, or their primes came from a poor random generator.</source>
        <translation>Besteht jeder Schlüssel aus zwei verschiedenen zufällig gezogenen Primzahlen mit %1 Stellen (wie die Seite „Übung“ und „Zufällig“ auf der Seite „Schlüssel“ sie ziehen), wird mit der Wahrscheinlichkeit %2 eine Primzahl zweimal gezogen (das Geburtstagsparadoxon: %3 Ziehungen unter %4). Eine zufällig gemeinsame Primzahl ist hier daher unwahrscheinlich: Eher haben zwei Schülerinnen oder Schüler dasselbe p eingegeben, oder ihre Primzahlen stammen aus einem schlechten Zufallsgenerator.</translation>
    </message>
    <message>
        <source>The class’s keys: %1</source>
        <translation>Die Schlüssel der Klasse: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s) read. Choose a row (a click, or the arrow keys) to make its key theirs: then Encrypt for them, Verify their signature, or Break their key as Eve.</source>
        <translation>
            <numerusform>%n Schlüssel gelesen. Wähle eine Zeile (per Klick oder mit den Pfeiltasten), um ihren Schlüssel zu dem des Gegenübers zu machen: Dann verschlüssele fürs Gegenüber, prüfe seine Signatur oder knacke als Eve seinen Schlüssel.</numerusform>
            <numerusform>%n Schlüssel gelesen. Wähle eine Zeile (per Klick oder mit den Pfeiltasten), um ihren Schlüssel zu dem des Gegenübers zu machen: Dann verschlüssele fürs Gegenüber, prüfe seine Signatur oder knacke als Eve seinen Schlüssel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) do(es) not read and is (are) left out; a key line is name,n,e.</source>
        <translation>
            <numerusform>%n Zeile ist nicht lesbar und wird ausgelassen; eine Schlüsselzeile ist Name,n,e.</numerusform>
            <numerusform>%n Zeilen sind nicht lesbar und werden ausgelassen; eine Schlüsselzeile ist Name,n,e.</numerusform>
        </translation>
    </message>
    <message>
        <source>A name given twice is one key: the later line replaces the earlier one, as a student who appends a new key means.</source>
        <translation>Ein doppelt angegebener Name ist ein Schlüssel: Die spätere Zeile ersetzt die frühere, so wie es eine Schülerin oder ein Schüler meint, die bzw. der einen neuen Schlüssel anhängt.</translation>
    </message>
    <message>
        <source>Keys that share a prime</source>
        <translation>Schlüssel mit einer gemeinsamen Primzahl</translation>
    </message>
    <message>
        <source>%1 keys of the list share a factor with another key (batch GCD over all the moduli). Euclid&apos;s algorithm takes a number of steps that grows only with the digits of two moduli, so their gcd is quick however large the primes are, and a gcd above 1 is a factor both share: Eve gets it without factoring anything. This is what the Common factor attack on the Attacks page finds.</source>
        <translation>%1 Schlüssel der Liste haben einen gemeinsamen Faktor mit einem anderen Schlüssel (Batch-ggT über alle Moduln). Der euklidische Algorithmus braucht eine Zahl von Schritten, die nur mit den Stellen zweier Moduln wächst; ihr ggT ist daher schnell berechnet, wie groß die Primzahlen auch sind, und ein ggT größer als 1 ist ein gemeinsamer Faktor beider: Eve erhält ihn, ohne irgendetwas zu faktorisieren. Genau das findet der Angriff „Gemeinsamer Faktor“ auf der Seite „Angriffe“.</translation>
    </message>
    <message>
        <source>Real keys draw primes of hundreds of digits, among so many primes that two students drawing the same one by chance is out of the question: a shared prime there comes from a poor random generator.</source>
        <translation>Echte Schlüssel ziehen Primzahlen mit Hunderten von Stellen, unter so vielen Primzahlen, dass zwei Schülerinnen oder Schüler ausgeschlossen zufällig dieselbe ziehen: Eine gemeinsame Primzahl stammt dort aus einem schlechten Zufallsgenerator.</translation>
    </message>
    <message>
        <source>It happens when primes come from a poor random generator, or when two students type the same p.</source>
        <translation>Das geschieht, wenn Primzahlen aus einem schlechten Zufallsgenerator stammen oder wenn zwei Schülerinnen oder Schüler dasselbe p eingeben.</translation>
    </message>
    <message>
        <source>more than %1 bytes, more than a class list holds</source>
        <translation>mehr als %1 Bytes, mehr als eine Klassenliste fasst</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>less than 0.0000001%</source>
        <translation>weniger als 0,0000001%</translation>
    </message>
    <message>
        <source>more than 99.9999999%</source>
        <translation>mehr als 99,9999999%</translation>
    </message>
    <message>
        <source>%1 holds no key: a class list has a line name,n,e for each key</source>
        <translation>%1 enthält keinen Schlüssel: Eine Klassenliste hat für jeden Schlüssel eine Zeile Name,n,e</translation>
    </message>
    <message>
        <source>%1 holds this key line already, on line %2: nothing is appended</source>
        <translation>%1 enthält diese Schlüsselzeile schon, in Zeile %2: Nichts wird angehängt</translation>
    </message>
    <message>
        <source>Cannot append to %1: %2</source>
        <translation>An %1 lässt sich nichts anhängen: %2</translation>
    </message>
    <message>
        <source>My key line, appended to %1</source>
        <translation>Meine Schlüsselzeile, angehängt an %1</translation>
    </message>
    <message>
        <source>The file held another key for this name, on line %1 (n = %2, e = %3): the line appended replaces it, as a later line of a name replaces an earlier one when the list is opened.</source>
        <translation>Die Datei enthielt für diesen Namen einen anderen Schlüssel, in Zeile %1 (n = %2, e = %3): Die angehängte Zeile ersetzt ihn, so wie beim Öffnen der Liste eine spätere Zeile eines Namens eine frühere ersetzt.</translation>
    </message>
    <message>
        <source>When every student appends a line to the same file, Open class list shows the whole class’s keys. d is never part of a key line: it stays on this computer, in the Keys page’s row.</source>
        <translation>Hängen alle Schülerinnen und Schüler eine Zeile an dieselbe Datei an, zeigt „Klassenliste öffnen“ die Schlüssel der ganzen Klasse. d ist nie Teil einer Schlüsselzeile: Es bleibt auf diesem Computer, in der Zeile der Seite „Schlüssel“.</translation>
    </message>
    <message>
        <source>With %1 keys of primes of %2 digits (%3 primes), a shared prime comes with probability %4: what the Common factor attack finds.</source>
        <translation>Bei %1 Schlüsseln aus Primzahlen mit %2 Stellen (%3 Primzahlen) gibt es mit der Wahrscheinlichkeit %4 eine gemeinsame Primzahl: Das findet der Angriff „Gemeinsamer Faktor“.</translation>
    </message>
    <message>
        <source>%1 (left out).</source>
        <translation>%1 (ausgelassen).</translation>
    </message>
</context>
<context>
    <name>session/exchange</name>
    <message>
        <source>No key of mine is selected: press Generate on the Keys page (Alt+1) and select a key under %1</source>
        <translation>Kein eigener Schlüssel gewählt: Klicke auf der Seite „Schlüssel“ (Alt+1) auf „Erzeugen“ und wähle einen Schlüssel unter „%1“</translation>
    </message>
    <message>
        <source>Their n</source>
        <translation>n des Gegenübers</translation>
    </message>
    <message>
        <source>Their e</source>
        <translation>e des Gegenübers</translation>
    </message>
    <message>
        <source>n = %1 is below 2: an RSA modulus is the product of two distinct primes, 6 or more.</source>
        <translation>n = %1 ist kleiner als 2: Ein RSA-Modul ist das Produkt zweier verschiedener Primzahlen, 6 oder mehr.</translation>
    </message>
    <message>
        <source>n = %1 is prime, not a product of two primes: anyone computes φ(n) = n − 1, and d from it, without factoring anything.</source>
        <translation>n = %1 ist eine Primzahl, kein Produkt zweier Primzahlen: Jeder berechnet φ(n) = n − 1 und daraus d, ohne etwas zu faktorisieren.</translation>
    </message>
    <message>
        <source>n = %1 = %2 is not the product of two distinct primes, as an RSA modulus is.</source>
        <translation>n = %1 = %2 ist nicht das Produkt zweier verschiedener Primzahlen, wie es ein RSA-Modul ist.</translation>
    </message>
    <message>
        <source>n = %1 = %2 is not the product of two distinct primes, as an RSA modulus is: it holds the prime %3 more than once, so the message %3 never comes back, whatever e ≥ 2 and d.</source>
        <translation>n = %1 = %2 ist nicht das Produkt zweier verschiedener Primzahlen, wie es ein RSA-Modul ist: Es enthält die Primzahl %3 mehr als einmal, daher kommt die Nachricht %3 nie zurück, welche e ≥ 2 und d auch immer.</translation>
    </message>
    <message>
        <source>n = 255 is below 256: the byte 255 is at or above n, and each cipher number is below n, so they cannot come back.</source>
        <translation>n = 255 ist kleiner als 256: Das Byte 255 ist mindestens n, und jede Geheimzahl ist kleiner als n, daher kann es nicht zurückkommen.</translation>
    </message>
    <message>
        <source>n = %1 is below 256: the bytes %1 to 255 are at or above n, and each cipher number is below n, so they cannot come back.</source>
        <translation>n = %1 ist kleiner als 256: Die Bytes %1 bis 255 sind mindestens n, und jede Geheimzahl ist kleiner als n, daher können sie nicht zurückkommen.</translation>
    </message>
    <message>
        <source>e = 1: each byte is its own cipher number, so the cipher hides nothing.</source>
        <translation>e = 1: Jedes Byte ist seine eigene Geheimzahl, der Geheimtext verbirgt daher nichts.</translation>
    </message>
    <message>
        <source>e = %1 is below 2: every byte encrypts to 1, so the cipher carries nothing.</source>
        <translation>e = %1 ist kleiner als 2: Jedes Byte wird zu 1 verschlüsselt, der Geheimtext trägt daher nichts.</translation>
    </message>
    <message>
        <source>e = %1 is a multiple of n = %2.</source>
        <translation>e = %1 ist ein Vielfaches von n = %2.</translation>
    </message>
    <message>
        <source>e = %1 shares the factor %2 with n: gcd(e, n) = %2 splits n = %2 · %3 for anyone.</source>
        <translation>e = %1 hat mit n den gemeinsamen Faktor %2: ggT(e, n) = %2 zerlegt n = %2 · %3 für jeden.</translation>
    </message>
    <message>
        <source>e = %1 shares the factor %2 with n: gcd(e, n) = %2 splits n = %2 · %3 for anyone, who then computes φ and d from the two primes.</source>
        <translation>e = %1 hat mit n den gemeinsamen Faktor %2: ggT(e, n) = %2 zerlegt n = %2 · %3 für jeden, der dann aus den beiden Primzahlen φ und d berechnet.</translation>
    </message>
    <message>
        <source>e = %1 shares the factor %2 with n: gcd(e, n) = %2 splits n = %2 · %3 for anyone, who then computes φ from the two primes.</source>
        <translation>e = %1 hat mit n den gemeinsamen Faktor %2: ggT(e, n) = %2 zerlegt n = %2 · %3 für jeden, der dann aus den beiden Primzahlen φ berechnet.</translation>
    </message>
    <message>
        <source>e = %1 shares the factor %2 with φ = (p − 1)(q − 1) = %3: no d undoes it, and some different messages get the same cipher number.</source>
        <translation>e = %1 hat mit φ = (p − 1)(q − 1) = %3 den gemeinsamen Faktor %2: Kein d macht das rückgängig, und manche verschiedenen Nachrichten bekommen dieselbe Geheimzahl.</translation>
    </message>
    <message>
        <source>e = %1 shares the factor %2 with φ(n) = %3: no d undoes it, and some different messages get the same cipher number.</source>
        <translation>e = %1 hat mit φ(n) = %3 den gemeinsamen Faktor %2: Kein d macht das rückgängig, und manche verschiedenen Nachrichten bekommen dieselbe Geheimzahl.</translation>
    </message>
    <message>
        <source>Their public key: (n, e) = (%1, %2)</source>
        <translation>Öffentlicher Schlüssel des Gegenübers: (n, e) = (%1, %2)</translation>
    </message>
    <message>
        <source>Their public key: %1’s (n, e) = (%2, %3)</source>
        <translation>Öffentlicher Schlüssel des Gegenübers: (n, e) von %1 = (%2, %3)</translation>
    </message>
    <message>
        <source>With this key anyone may encrypt for them (Encrypt for them), and only their private exponent d decrypts. Verify checks a signature made with that d. Eve has this key too: Break their key shows what she does with it.</source>
        <translation>Mit diesem Schlüssel darf jeder für das Gegenüber verschlüsseln („Fürs Gegenüber verschlüsseln“), und nur sein privater Exponent d entschlüsselt. „Mit dem des Gegenübers prüfen“ prüft eine mit diesem d gemachte Signatur. Auch Eve hat diesen Schlüssel: „Schlüssel des Gegenübers knacken“ zeigt, was sie damit macht.</translation>
    </message>
    <message>
        <source>With this key anyone may encrypt for %1 (Encrypt for them), and only %1’s private exponent d decrypts. Verify checks a signature made with that d. Eve has this key too: Break their key shows what she does with it.</source>
        <translation>Mit diesem Schlüssel darf jeder für %1 verschlüsseln („Fürs Gegenüber verschlüsseln“), und nur der private Exponent d von %1 entschlüsselt. „Mit dem des Gegenübers prüfen“ prüft eine mit diesem d gemachte Signatur. Auch Eve hat diesen Schlüssel: „Schlüssel des Gegenübers knacken“ zeigt, was sie damit macht.</translation>
    </message>
    <message>
        <source>Type my name under My key first: a key line without a name does not read as a key</source>
        <translation>Gib zuerst bei „Mein Name“ deinen Namen ein: Eine Schlüsselzeile ohne Namen ist als Schlüssel nicht lesbar</translation>
    </message>
    <message>
        <source>My name does not make a key line: %1</source>
        <translation>Mein Name ergibt keine Schlüsselzeile: %1</translation>
    </message>
    <message>
        <source>Open on Keys page (beside Break their key) puts p = %1 and q = %2 there and generates, with e = %3 selected: its row shows the d that Eve found.</source>
        <translation>„Auf der Schlüsselseite öffnen“ (neben „Schlüssel des Gegenübers knacken“) setzt dort p = %1 und q = %2 ein und erzeugt die Schlüssel, mit e = %3 gewählt: Seine Zeile zeigt das d, das Eve gefunden hat.</translation>
    </message>
    <message>
        <source>Open on Keys page (beside Break their key) puts p = %1 and q = %2 there and generates: e = %3 is not among its %4, the exponents from 2 to φ − 1 = %5 that share no factor with φ = %6.</source>
        <translation>„Auf der Schlüsselseite öffnen“ (neben „Schlüssel des Gegenübers knacken“) setzt dort p = %1 und q = %2 ein und erzeugt die Schlüssel: e = %3 ist nicht unter ihren „%4“, den Exponenten von 2 bis φ − 1 = %5 ohne gemeinsamen Faktor mit φ = %6.</translation>
    </message>
    <message>
        <source>From the key line %1, pasted: a key line holds a name and the public key (n, e), never d.</source>
        <translation>Aus der eingefügten Schlüsselzeile %1: Eine Schlüsselzeile enthält einen Namen und den öffentlichen Schlüssel (n, e), nie d.</translation>
    </message>
    <message>
        <source>From line %1 of the class list %2.</source>
        <translation>Aus Zeile %1 der Klassenliste %2.</translation>
    </message>
    <message>
        <source>My key line, copied</source>
        <translation>Meine Schlüsselzeile, kopiert</translation>
    </message>
    <message>
        <source>Paste it into Their public key in another window (into any of the three fields, Ctrl+V): the name, n and e are filled at once. The line holds only the public key (n, e); d never leaves this window.</source>
        <translation>Füge sie in einem anderen Fenster bei „Öffentlicher Schlüssel des Gegenübers“ ein (in eines der drei Felder, Strg+V): Name, n und e werden auf einmal ausgefüllt. Die Zeile enthält nur den öffentlichen Schlüssel (n, e); d verlässt dieses Fenster nie.</translation>
    </message>
    <message>
        <source>My key (n = %1, d = %2) cannot sign: a signature is a number modulo n &gt;= 1</source>
        <translation>Mein Schlüssel (n = %1, d = %2) kann nicht signieren: Eine Signatur ist eine Zahl modulo n &gt;= 1</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Their n = %1 is no modulus: a signature is checked modulo n &gt;= 1</source>
        <translation>n des Gegenübers = %1 ist kein Modul: Eine Signatur wird modulo n &gt;= 1 geprüft</translation>
    </message>
    <message>
        <source>Their e = %1 is negative: no signature is checked with it</source>
        <translation>e des Gegenübers = %1 ist negativ: Damit wird keine Signatur geprüft</translation>
    </message>
    <message>
        <source>Not a valid signature: s = %1 is negative, and a signature is a number from 0 to n − 1</source>
        <translation>Keine gültige Signatur: s = %1 ist negativ, und eine Signatur ist eine Zahl von 0 bis n − 1</translation>
    </message>
    <message>
        <source>from the class list or a key line</source>
        <translation>aus der Klassenliste oder einer Schlüsselzeile</translation>
    </message>
    <message>
        <source>the Cipher</source>
        <translation>„Geheimtext“</translation>
    </message>
    <message>
        <source>%1 is a key line: paste it (Ctrl+V) into any of the three fields to fill them all.</source>
        <translation>%1 ist eine Schlüsselzeile: Füge sie (Strg+V) in eines der drei Felder ein, um alle auszufüllen.</translation>
    </message>
    <message>
        <source>%1 is no number, nor a key line name,n,e: %2.</source>
        <translation>%1 ist keine Zahl und auch keine Schlüsselzeile Name,n,e: %2.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters, and this one has that many: a longer text is cut there.</source>
        <translation>Ein Name hat höchstens %1 Zeichen, und dieser hat so viele: Was länger ist, wird dort abgeschnitten.</translation>
    </message>
    <message>
        <source>No key of mine is selected: decrypting and signing use my d. Select a key under %1 on the Keys page (Alt+1).</source>
        <translation>Kein eigener Schlüssel gewählt: Entschlüsseln und Signieren brauchen mein d. Wähle einen Schlüssel unter „%1“ auf der Seite „Schlüssel“ (Alt+1).</translation>
    </message>
    <message>
        <source>s = %1 is negative: a signature is a number from 0 to n − 1.</source>
        <translation>s = %1 ist negativ: Eine Signatur ist eine Zahl von 0 bis n − 1.</translation>
    </message>
    <message>
        <source>s = %1 is not below their n = %2: a signature is a number modulo n, so Verify calls it not valid.</source>
        <translation>s = %1 ist nicht kleiner als n des Gegenübers = %2: Eine Signatur ist eine Zahl modulo n, daher nennt die Prüfung sie ungültig.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>session/exercise</name>
    <message>
        <source>an exercise needs two distinct primes below 2^32</source>
        <translation>eine Übung braucht zwei verschiedene Primzahlen unter 2^32</translation>
    </message>
    <message>
        <source>an exercise&apos;s e is from 2 to φ − 1 and shares no factor with φ</source>
        <translation>das e einer Übung liegt zwischen 2 und φ − 1 und hat keinen gemeinsamen Faktor mit φ</translation>
    </message>
    <message>
        <source>an exercise&apos;s m and c′ are below n</source>
        <translation>m und c′ einer Übung sind kleiner als n</translation>
    </message>
</context>
<context>
    <name>session/practice</name>
    <message>
        <source>Your numbers for %1, primes of %2 digits: your worksheet&apos;s, if it shows this name and digits.</source>
        <translation>Deine Zahlen für %1, Primzahlen mit %2 Stellen: die deines Arbeitsblatts, wenn es diesen Namen und diese Stellenzahl zeigt.</translation>
    </message>
    <message>
        <source>Your numbers for %1 in class %2, primes of %3 digits: your worksheet&apos;s, if it shows this name, class code and digits.</source>
        <translation>Deine Zahlen für %1 in der Klasse %2, Primzahlen mit %3 Stellen: die deines Arbeitsblatts, wenn es diesen Namen, Klassencode und diese Stellenzahl zeigt.</translation>
    </message>
    <message>
        <source>Type %1 as well, or clear %2 to take the primes from your name.</source>
        <translation>Gib auch %1 ein, oder lösche %2, um die Primzahlen aus deinem Namen zu nehmen.</translation>
    </message>
    <message>
        <source>p and q are both %1: RSA needs two distinct primes.</source>
        <translation>p und q sind beide %1: RSA braucht zwei verschiedene Primzahlen.</translation>
    </message>
    <message>
        <source>%1: take larger primes.</source>
        <translation>%1: Nimm größere Primzahlen.</translation>
    </message>
    <message>
        <source>Your numbers for p = %1 and q = %2.</source>
        <translation>Deine Zahlen für p = %1 und q = %2.</translation>
    </message>
    <message>
        <source>Your numbers for p = %1 and q = %2, e, m and c′ drawn from %3.</source>
        <translation>Deine Zahlen für p = %1 und q = %2, e, m und c′ aus %3 gezogen.</translation>
    </message>
    <message>
        <source>Reveal is locked for the worksheets of class %1 until your teacher gives the release code: type it beside Reveal</source>
        <translation>„Aufdecken“ ist für die Arbeitsblätter der Klasse %1 gesperrt, bis deine Lehrkraft den Freigabecode nennt: Gib ihn neben „Aufdecken“ ein</translation>
    </message>
    <message>
        <source>Revealed: %1 = %2; its working is in the explanation.</source>
        <translation>Aufgedeckt: %1 = %2; der Rechenweg steht in der Erklärung.</translation>
    </message>
    <message>
        <source>“%1” is not the release code of class %2: six letters and digits from the answer key.</source>
        <translation>„%1“ ist nicht der Freigabecode der Klasse %2: sechs Buchstaben und Ziffern vom Lösungsblatt.</translation>
    </message>
    <message>
        <source>Released: Reveal shows the answers of class %1.</source>
        <translation>Freigegeben: „Aufdecken“ zeigt die Lösungen der Klasse %1.</translation>
    </message>
    <message>
        <source>Reveal is locked for the worksheets of class %1 until your teacher gives the release code; Check works as ever.</source>
        <translation>„Aufdecken“ ist für die Arbeitsblätter der Klasse %1 gesperrt, bis deine Lehrkraft den Freigabecode nennt; „Prüfen“ funktioniert wie immer.</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Type your name for the numbers of your worksheet, or your own primes p and q.</source>
        <translation>Gib deinen Namen für die Zahlen deines Arbeitsblatts ein oder deine eigenen Primzahlen p und q.</translation>
    </message>
    <message>
        <source>There is no exercise yet: type your name, or your own primes p and q</source>
        <translation>Es gibt noch keine Übung: Gib deinen Namen ein oder deine eigenen Primzahlen p und q</translation>
    </message>
    <message>
        <source>Reveal is locked for a class&apos;s worksheet: your teacher gives the release code from the answer key when the answers may be shown. Check works as ever.</source>
        <translation>„Aufdecken“ ist für das Arbeitsblatt einer Klasse gesperrt: Deine Lehrkraft nennt den Freigabecode vom Lösungsblatt, wenn die Lösungen gezeigt werden dürfen. „Prüfen“ funktioniert wie immer.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>session/randomprimes</name>
    <message>
        <source>Random takes primes of %1 to %2 digits, not %3</source>
        <translation>„Zufällig“ nimmt Primzahlen mit %1 bis %2 Stellen, nicht %3</translation>
    </message>
</context>
<context>
    <name>session/realkeys</name>
    <message>
        <source>textbook</source>
        <translation>Lehrbuch</translation>
    </message>
    <message>
        <source>not hexadecimal: &apos;%1&apos; at position %2</source>
        <translation>nicht hexadezimal: &apos;%1&apos; an Stelle %2</translation>
    </message>
    <message>
        <source>an odd number of hexadecimal digits</source>
        <translation>eine ungerade Zahl von Hexadezimalziffern</translation>
    </message>
    <message>
        <source>No private key: press Generate, or import a private key.</source>
        <translation>Kein privater Schlüssel: Klicke auf „Erzeugen“ oder importiere einen privaten Schlüssel.</translation>
    </message>
    <message>
        <source>No key: press Generate, or import a key.</source>
        <translation>Kein Schlüssel: Klicke auf „Erzeugen“ oder importiere einen Schlüssel.</translation>
    </message>
    <message>
        <source>Generated in %1 ms</source>
        <translation>Erzeugt in %1 ms</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>the message has %1 bytes; this key takes at most %2 without padding</source>
        <translation>die Nachricht hat %1 Bytes; dieser Schlüssel nimmt ohne Padding höchstens %2</translation>
    </message>
    <message>
        <source>As a number the message is not below n: shorten it.</source>
        <translation>Als Zahl ist die Nachricht nicht kleiner als n: Kürze sie.</translation>
    </message>
    <message>
        <source>The cipher has %1 bytes; a cipher of this key has %2.</source>
        <translation>Der Geheimtext hat %1 Bytes; ein Geheimtext dieses Schlüssels hat %2.</translation>
    </message>
    <message>
        <source>The cipher is not below n.</source>
        <translation>Der Geheimtext ist nicht kleiner als n.</translation>
    </message>
    <message>
        <source>The padding is wrong.</source>
        <translation>Das Padding ist falsch.</translation>
    </message>
    <message>
        <source>Valid signature (%1)</source>
        <translation>Gültige Signatur (%1)</translation>
    </message>
    <message>
        <source>Not a valid signature (%1)</source>
        <translation>Keine gültige Signatur (%1)</translation>
    </message>
    <message>
        <source>I owe you 10 euros</source>
        <translation>Ich schulde dir 10 Euro</translation>
    </message>
    <message>
        <source>Cannot import &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; lässt sich nicht importieren: %2.</translation>
    </message>
    <message>
        <source>Imported a public key: encrypt and verify only</source>
        <translation>Öffentlicher Schlüssel importiert: nur verschlüsseln und prüfen</translation>
    </message>
</context>
<context>
    <name>session/session</name>
    <message>
        <source>%1: the cipher text stays in the numbers form</source>
        <translation>%1: Der Geheimtext bleibt in der Zahlenform</translation>
    </message>
    <message>
        <source>The alphabet %1 has capitals only: convert the lowercase letters of the %2 to capitals and encrypt again?</source>
        <translation>Das Alphabet %1 hat nur Großbuchstaben: Die Kleinbuchstaben im „%2“ in Großbuchstaben umwandeln und erneut verschlüsseln?</translation>
    </message>
    <message>
        <source>Convert to Capitals</source>
        <translation>In Großbuchstaben umwandeln</translation>
    </message>
    <message>
        <source>decimal pairs</source>
        <translation>Dezimalpaare</translation>
    </message>
    <message>
        <source>b-adic</source>
        <translation>b-adisch</translation>
    </message>
    <message>
        <source>Block %1, %2, %3</source>
        <translation>Block %1, %2, %3</translation>
    </message>
    <message>
        <source>Block %1, %2, %3, exact padding</source>
        <translation>Block %1, %2, %3, exaktes Padding</translation>
    </message>
    <message>
        <source>Block %1, %2, %3, textbook padding</source>
        <translation>Block %1, %2, %3, Lehrbuch-Padding</translation>
    </message>
    <message>
        <source>Did the sender use blocks? No preset form (A–Z, Space, A–Z or Bytes, b-adic or decimal pairs, any block length this n takes) reads these numbers cleanly either: check the key.</source>
        <translation>Hat der Absender Blöcke benutzt? Auch keine voreingestellte Form (A–Z, Space, A–Z oder Bytes, b-adisch oder Dezimalpaare, jede Blocklänge, die dieses n zulässt) liest diese Zahlen sauber: Prüfe den Schlüssel.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Did the sender use blocks? The first %1 numbers read cleanly as %2.</source>
        <translation>Hat der Absender Blöcke benutzt? Die ersten %1 Zahlen lesen sich sauber als %2.</translation>
    </message>
    <message>
        <source>Did the sender use blocks? The numbers read cleanly as %2.</source>
        <translation>Hat der Absender Blöcke benutzt? Die Zahlen lesen sich sauber als %2.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Generate needs p and q as whole numbers: see the message, mend the field and press Generate again.</source>
        <translation>„Erzeugen“ braucht p und q als ganze Zahlen: Lies die Meldung, berichtige das Feld und klicke erneut auf „Erzeugen“.</translation>
    </message>
    <message>
        <source>Encrypting the numbers stopped: %1.</source>
        <translation>Das Verschlüsseln der Zahlen wurde abgebrochen: %1.</translation>
    </message>
    <message>
        <source>Decrypting the numbers stopped: %1.</source>
        <translation>Das Entschlüsseln der Zahlen wurde abgebrochen: %1.</translation>
    </message>
    <message>
        <source>The numbers form writes each cipher value whole, so it takes any modulus.</source>
        <translation>Die Zahlenform schreibt jeden Geheimwert ganz, sie nimmt daher jeden Modul.</translation>
    </message>
    <message>
        <source>Switch to Numbers</source>
        <translation>Auf „Zahlen“ umschalten</translation>
    </message>
    <message>
        <source>%1. Check Numbers beside %2 to encrypt and decrypt with this modulus</source>
        <translation>%1. Kreuze „Zahlen“ neben „%2“ an, um mit diesem Modul zu verschlüsseln und zu entschlüsseln</translation>
    </message>
    <message>
        <source>Encrypting the text stopped: %1.</source>
        <translation>Das Verschlüsseln des Textes wurde abgebrochen: %1.</translation>
    </message>
    <message>
        <source>Decrypting the text stopped: %1.</source>
        <translation>Das Entschlüsseln des Textes wurde abgebrochen: %1.</translation>
    </message>
</context>
<context>
    <name>text/alphabet</name>
    <message>
        <source>byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <source>The alphabet %1 names %2 twice (symbols %3 and %4)</source>
        <translation>Das Alphabet %1 nennt %2 zweimal (Symbole %3 und %4)</translation>
    </message>
    <message numerus="yes">
        <source>The alphabet %1 has %n symbol(s): an alphabet needs 2 or more</source>
        <translation>
            <numerusform>Das Alphabet %1 hat %n Symbol: Ein Alphabet braucht 2 oder mehr</numerusform>
            <numerusform>Das Alphabet %1 hat %n Symbole: Ein Alphabet braucht 2 oder mehr</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at position %2 is not in the alphabet %3</source>
        <translation>%1 an Stelle %2 ist nicht im Alphabet %3</translation>
    </message>
    <message>
        <source>Byte %1 at position %2 is not in the alphabet %3</source>
        <translation>Byte %1 an Stelle %2 ist nicht im Alphabet %3</translation>
    </message>
</context>
<context>
    <name>text/cipher</name>
    <message>
        <source>Block length %1 is too large for n = %2: each block must be below |n|, and not even one symbol is (the alphabet %3 goes up to %4); use block length 1, one number per symbol</source>
        <translation>Blocklänge %1 ist zu groß für n = %2: Jeder Block muss kleiner als |n| sein, und nicht einmal ein Symbol ist es (das Alphabet %3 geht bis %4); nimm Blocklänge 1, eine Zahl je Symbol</translation>
    </message>
    <message>
        <source>Block length %1 is too large for n = %2: each block must be below n, and not even one symbol is (the alphabet %3 goes up to %4); use block length 1, one number per symbol</source>
        <translation>Blocklänge %1 ist zu groß für n = %2: Jeder Block muss kleiner als n sein, und nicht einmal ein Symbol ist es (das Alphabet %3 geht bis %4); nimm Blocklänge 1, eine Zahl je Symbol</translation>
    </message>
    <message numerus="yes">
        <source>the greatest block of %n symbol(s) is %1</source>
        <translation>
            <numerusform>der größte Block aus %n Symbol ist %1</numerusform>
            <numerusform>der größte Block aus %n Symbolen ist %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Block length %1 is too large for n = %2: at most %3, since each block must be below |n| (%4, %5)</source>
        <translation>Blocklänge %1 ist zu groß für n = %2: höchstens %3, da jeder Block kleiner als |n| sein muss (%4, %5)</translation>
    </message>
    <message>
        <source>Block length %1 is too large for n = %2: at most %3, since each block must be below n (%4, %5)</source>
        <translation>Blocklänge %1 ist zu groß für n = %2: höchstens %3, da jeder Block kleiner als n sein muss (%4, %5)</translation>
    </message>
    <message>
        <source>Modulus %1 is too large for text: a cipher character holds values up to 255</source>
        <translation>Modul %1 ist zu groß für die Byteform: Ein Geheimtextzeichen fasst Werte bis 255</translation>
    </message>
    <message>
        <source>Base %1 is too small for the alphabet %2: its %3 symbols need a base of %3 or more</source>
        <translation>Basis %1 ist zu klein für das Alphabet %2: Seine %3 Symbole brauchen eine Basis von %3 oder mehr</translation>
    </message>
    <message>
        <source>Block length %1 is too small: a block holds 1 symbol or more</source>
        <translation>Blocklänge %1 ist zu klein: Ein Block fasst 1 Symbol oder mehr</translation>
    </message>
    <message>
        <source>The bytes form writes one character per byte: blocks and alphabets need the numbers form</source>
        <translation>Die Byteform schreibt ein Zeichen je Byte: Blöcke und Alphabete brauchen die Zahlenform</translation>
    </message>
    <message>
        <source>a byte (0 to 255)</source>
        <translation>kein Byte (0 bis 255)</translation>
    </message>
    <message>
        <source>a symbol of the alphabet %1 (0 to %2)</source>
        <translation>kein Symbol des Alphabets %1 (0 bis %2)</translation>
    </message>
    <message>
        <source>a block is 0 or more</source>
        <translation>ein Block ist 0 oder größer</translation>
    </message>
    <message numerus="yes">
        <source>blocks of %n symbol(s) in base %1 are below %2</source>
        <translation>
            <numerusform>Blöcke aus %n Symbol zur Basis %1 sind kleiner als %2</numerusform>
            <numerusform>Blöcke aus %n Symbolen zur Basis %1 sind kleiner als %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its digit %1 in base %2 is no symbol</source>
        <translation>seine Ziffer %1 zur Basis %2 ist kein Symbol</translation>
    </message>
    <message>
        <source>a block of the alphabet %1 (%2)</source>
        <translation>kein Block des Alphabets %1 (%2)</translation>
    </message>
    <message>
        <source>Number %1, %2, decrypts to %3, which is not %4</source>
        <translation>Zahl %1, %2, wird zu %3 entschlüsselt, und das ist %4</translation>
    </message>
    <message numerus="yes">
        <source>of %n symbol(s) %1</source>
        <translation>
            <numerusform>aus %n Symbol %1</numerusform>
            <numerusform>aus %n Symbolen %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>text/classlist</name>
    <message>
        <source>a quote opens field %1 and is never closed</source>
        <translation>ein Anführungszeichen öffnet Feld %1 und wird nie geschlossen</translation>
    </message>
    <message>
        <source>text follows the closing quote of field %1</source>
        <translation>nach dem schließenden Anführungszeichen von Feld %1 folgen noch Zeichen</translation>
    </message>
    <message>
        <source>too few fields: %1 where a key has 3 (name, n, e)</source>
        <translation>zu wenige Felder: %1, wo ein Schlüssel 3 hat (Name, n, e)</translation>
    </message>
    <message>
        <source>too many fields: %1 where a key has 3 (name, n, e); a name with a separator in it goes in double quotes</source>
        <translation>zu viele Felder: %1, wo ein Schlüssel 3 hat (Name, n, e); ein Name mit einem Trennzeichen gehört in doppelte Anführungszeichen</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>the name holds a line break or another control character</source>
        <translation>der Name enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>the name has %1 characters, more than the %2 a name may have</source>
        <translation>der Name hat %1 Zeichen, mehr als die %2, die ein Name haben darf</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; save it as CSV (UTF-8 or comma separated) instead</source>
        <translation>die Datei ist in UTF-16 kodiert; speichere sie stattdessen als CSV (UTF-8 oder durch Kommas getrennt)</translation>
    </message>
    <message>
        <source>Line %1: %2’s key again, as on line %3 (listed once)</source>
        <translation>Zeile %1: der Schlüssel von %2 noch einmal, wie in Zeile %3 (einmal aufgeführt)</translation>
    </message>
    <message>
        <source>Line %1: a new key for %2 replaces the one on line %3</source>
        <translation>Zeile %1: ein neuer Schlüssel für %2 ersetzt den in Zeile %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a key line is one line: name,n,e</source>
        <translation>eine Schlüsselzeile ist eine Zeile: Name,n,e</translation>
    </message>
    <message>
        <source>no key: a key line is name,n,e</source>
        <translation>kein Schlüssel: Eine Schlüsselzeile ist Name,n,e</translation>
    </message>
</context>
<context>
    <name>text/failuretext</name>
    <message>
        <source>. Select a key under Public Keys (press Generate first if the list is empty).</source>
        <translation>. Wähle einen Schlüssel unter „Öffentliche Schlüssel“ (klicke zuerst auf „Erzeugen“, wenn die Liste leer ist).</translation>
    </message>
    <message>
        <source> The key lists hold their first 2,147,483,647 rows; the rest are not shown.</source>
        <translation> Die Schlüssellisten zeigen ihre ersten 2.147.483.647 Zeilen; die übrigen werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex überschreitet das Maximum (%1)</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Zeile konnte nicht eingefügt werden</translation>
    </message>
</context>
<context>
    <name>text/fileio</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr frei</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Der zugewiesene Plattenplatz (Quota) ist überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein- oder Ausgabefehler</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Die Programmdatei ist belegt</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Die Pipe ist unterbrochen</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Gerät oder Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ungültige Verknüpfung über Gerätegrenzen hinweg</translation>
    </message>
    <message>
        <source>not a regular file (of an unknown kind)</source>
        <translation>keine gewöhnliche Datei (unbekannter Art)</translation>
    </message>
    <message>
        <source>not a regular file (a folder)</source>
        <translation>keine gewöhnliche Datei (ein Ordner)</translation>
    </message>
    <message>
        <source>not a regular file (a FIFO)</source>
        <translation>keine gewöhnliche Datei (ein FIFO)</translation>
    </message>
    <message>
        <source>not a regular file (a character device)</source>
        <translation>keine gewöhnliche Datei (ein zeichenorientiertes Gerät)</translation>
    </message>
    <message>
        <source>not a regular file (a block device)</source>
        <translation>keine gewöhnliche Datei (ein blockorientiertes Gerät)</translation>
    </message>
    <message>
        <source>not a regular file (a socket)</source>
        <translation>keine gewöhnliche Datei (ein Socket)</translation>
    </message>
    <message>
        <source>no program is reading from the FIFO</source>
        <translation>kein Programm liest aus dem FIFO</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>text/keyfile</name>
    <message>
        <source>an EC key, not an RSA key</source>
        <translation>ein EC-Schlüssel, kein RSA-Schlüssel</translation>
    </message>
    <message>
        <source>an Ed25519 key, not an RSA key</source>
        <translation>ein Ed25519-Schlüssel, kein RSA-Schlüssel</translation>
    </message>
    <message>
        <source>an Ed448 key, not an RSA key</source>
        <translation>ein Ed448-Schlüssel, kein RSA-Schlüssel</translation>
    </message>
    <message>
        <source>an X25519 key, not an RSA key</source>
        <translation>ein X25519-Schlüssel, kein RSA-Schlüssel</translation>
    </message>
    <message>
        <source>an X448 key, not an RSA key</source>
        <translation>ein X448-Schlüssel, kein RSA-Schlüssel</translation>
    </message>
    <message>
        <source>a DSA key, not an RSA key</source>
        <translation>ein DSA-Schlüssel, kein RSA-Schlüssel</translation>
    </message>
    <message>
        <source>an RSASSA-PSS key (one bound to PSS), not an RSA key</source>
        <translation>ein RSASSA-PSS-Schlüssel (an PSS gebunden), kein RSA-Schlüssel</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>the DER ends early</source>
        <translation>das DER endet zu früh</translation>
    </message>
    <message>
        <source>the DER has another element than an RSA key has</source>
        <translation>das DER hat ein anderes Element, als ein RSA-Schlüssel hat</translation>
    </message>
    <message>
        <source>a DER length does not read</source>
        <translation>eine DER-Länge ist nicht lesbar</translation>
    </message>
    <message>
        <source>a DER element is longer than the file</source>
        <translation>ein DER-Element ist länger als die Datei</translation>
    </message>
    <message>
        <source>an INTEGER of the key is not positive</source>
        <translation>ein INTEGER des Schlüssels ist nicht positiv</translation>
    </message>
    <message>
        <source>a key of another type, not an RSA key</source>
        <translation>ein Schlüssel anderer Art, kein RSA-Schlüssel</translation>
    </message>
    <message>
        <source>an RSA key with more than two primes: this program reads two</source>
        <translation>ein RSA-Schlüssel mit mehr als zwei Primzahlen: Dieses Programm liest zwei</translation>
    </message>
    <message>
        <source>the key does not hold together (%1)</source>
        <translation>der Schlüssel passt nicht zusammen (%1)</translation>
    </message>
    <message>
        <source>the base64 does not read</source>
        <translation>das Base64 ist nicht lesbar</translation>
    </message>
    <message>
        <source>no PEM key: no line -----BEGIN …-----</source>
        <translation>kein PEM-Schlüssel: keine Zeile -----BEGIN …-----</translation>
    </message>
    <message>
        <source>the BEGIN line does not end</source>
        <translation>die BEGIN-Zeile endet nicht</translation>
    </message>
    <message>
        <source>no line %1</source>
        <translation>keine Zeile %1</translation>
    </message>
    <message>
        <source>an encrypted private key: this program reads only unencrypted ones (openssl pkey -in KEY -out PLAIN.pem decrypts it)</source>
        <translation>ein verschlüsselter privater Schlüssel: Dieses Programm liest nur unverschlüsselte (openssl pkey -in KEY -out PLAIN.pem entschlüsselt ihn)</translation>
    </message>
    <message>
        <source>a certificate, not a key</source>
        <translation>ein Zertifikat, kein Schlüssel</translation>
    </message>
    <message>
        <source>the key&apos;s BIT STRING does not read</source>
        <translation>der BIT STRING des Schlüssels ist nicht lesbar</translation>
    </message>
    <message>
        <source>a PEM &quot;%1&quot;, not an RSA key</source>
        <translation>ein PEM „%1“, kein RSA-Schlüssel</translation>
    </message>
    <message>
        <source>n or e is zero</source>
        <translation>n oder e ist null</translation>
    </message>
</context>
<context>
    <name>text/memotext</name>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Der Inhalt überschreitet die Kapazität des Memofelds</translation>
    </message>
</context>
<context>
    <name>text/numberstext</name>
    <message>
        <source>Number %1, &apos;%2&apos;, is not a decimal number</source>
        <translation>Zahl %1, &apos;%2&apos;, ist keine Dezimalzahl</translation>
    </message>
    <message>
        <source>Number %1, %2, is not a byte (0 to 255)</source>
        <translation>Zahl %1, %2, ist kein Byte (0 bis 255)</translation>
    </message>
</context>
<context>
    <name>text/numbertext</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger Integerwert</translation>
    </message>
</context>
<context>
    <name>text/plainfile</name>
    <message>
        <source>byte %1 is NUL (0x00), where the plain memo&apos;s text would end; open the file in the cipher memo, which keeps every byte</source>
        <translation>Byte %1 ist NUL (0x00), wo der Inhalt des Klartextfelds enden würde; öffne die Datei im Geheimtextfeld, das jedes Byte behält</translation>
    </message>
    <message>
        <source>line %1 holds %2, a character without a Windows-1252 byte, which the plain memo cannot hold; open the file in the cipher memo, which keeps every byte</source>
        <translation>Zeile %1 enthält %2, ein Zeichen ohne Windows-1252-Byte, das das Klartextfeld nicht fassen kann; öffne die Datei im Geheimtextfeld, das jedes Byte behält</translation>
    </message>
</context>
</TS>
