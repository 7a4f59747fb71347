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
    <name>TAttacksPage</name>
    <message>
        <source>n, the modulus</source>
        <translation>n, der Modul</translation>
    </message>
    <message>
        <source>The public modulus n: from the key selected on the Keys page, or the key the Exchange page encrypted for.</source>
        <translation>Der öffentliche Modul n: aus dem auf der Seite „Schlüssel“ gewählten Schlüssel oder dem Schlüssel, für den die Seite „Austausch“ verschlüsselt hat.</translation>
    </message>
    <message>
        <source>e, the public exponent</source>
        <translation>e, der öffentliche Exponent</translation>
    </message>
    <message>
        <source>The public exponent e, as published with n.</source>
        <translation>Der öffentliche Exponent e, wie er mit n veröffentlicht ist.</translation>
    </message>
    <message>
        <source>C&amp;ipher values:</source>
        <translation>&amp;Geheimzahlen:</translation>
    </message>
    <message>
        <source>Cipher values</source>
        <translation>Geheimzahlen</translation>
    </message>
    <message>
        <source>The intercepted cipher numbers, separated by blanks: those Encript wrote with this key, or the Exchange page&apos;s Cipher.</source>
        <translation>Die abgefangenen Geheimzahlen, durch Leerzeichen getrennt: die, die „Verschlüsseln“ mit diesem Schlüssel geschrieben hat, oder der Geheimtext der Seite „Austausch“.</translation>
    </message>
    <message>
        <source>c, the cipher</source>
        <translation>c, die Geheimzahl</translation>
    </message>
    <message>
        <source>One intercepted cipher value, below n.</source>
        <translation>Eine abgefangene Geheimzahl, kleiner als n.</translation>
    </message>
    <message>
        <source>&amp;d (the owner&apos;s):</source>
        <translation>&amp;d (des Besitzers):</translation>
    </message>
    <message>
        <source>d, the owner&apos;s private exponent</source>
        <translation>d, der private Exponent des Besitzers</translation>
    </message>
    <message>
        <source>The owner&apos;s private exponent: the owner decrypts Eve&apos;s changed cipher with it and shows her the result. Eve never sees d.</source>
        <translation>Der private Exponent des Besitzers: Der Besitzer entschlüsselt damit Eves veränderte Geheimzahl und zeigt ihr das Ergebnis. Eve sieht d nie.</translation>
    </message>
    <message>
        <source>t, the multiplier</source>
        <translation>t, der Multiplikator</translation>
    </message>
    <message>
        <source>Eve multiplies the cipher by t to the power e modulo n; 2 is the classic.</source>
        <translation>Eve multipliziert die Geheimzahl mit t hoch e modulo n; 2 ist die klassische Wahl.</translation>
    </message>
    <message>
        <source>n 1, receiver 1&apos;s modulus</source>
        <translation>n 1, Modul von Empfänger 1</translation>
    </message>
    <message>
        <source>Receiver 1&apos;s modulus (e = 3).</source>
        <translation>Modul von Empfänger 1 (e = 3).</translation>
    </message>
    <message>
        <source>c 1, receiver 1&apos;s cipher</source>
        <translation>c 1, Geheimzahl für Empfänger 1</translation>
    </message>
    <message>
        <source>m cubed modulo n₁.</source>
        <translation>m hoch 3 modulo n₁.</translation>
    </message>
    <message>
        <source>n 2, receiver 2&apos;s modulus</source>
        <translation>n 2, Modul von Empfänger 2</translation>
    </message>
    <message>
        <source>Receiver 2&apos;s modulus (e = 3).</source>
        <translation>Modul von Empfänger 2 (e = 3).</translation>
    </message>
    <message>
        <source>c 2, receiver 2&apos;s cipher</source>
        <translation>c 2, Geheimzahl für Empfänger 2</translation>
    </message>
    <message>
        <source>m cubed modulo n₂.</source>
        <translation>m hoch 3 modulo n₂.</translation>
    </message>
    <message>
        <source>n 3, receiver 3&apos;s modulus</source>
        <translation>n 3, Modul von Empfänger 3</translation>
    </message>
    <message>
        <source>Receiver 3&apos;s modulus (e = 3).</source>
        <translation>Modul von Empfänger 3 (e = 3).</translation>
    </message>
    <message>
        <source>c 3, receiver 3&apos;s cipher</source>
        <translation>c 3, Geheimzahl für Empfänger 3</translation>
    </message>
    <message>
        <source>m cubed modulo n₃.</source>
        <translation>m hoch 3 modulo n₃.</translation>
    </message>
    <message>
        <source>e 1, the first exponent</source>
        <translation>e 1, der erste Exponent</translation>
    </message>
    <message>
        <source>The first public exponent of the one modulus n.</source>
        <translation>Der erste öffentliche Exponent zu dem einen Modul n.</translation>
    </message>
    <message>
        <source>e 2, the second exponent</source>
        <translation>e 2, der zweite Exponent</translation>
    </message>
    <message>
        <source>The second public exponent of the same n, sharing no factor with e₁.</source>
        <translation>Der zweite öffentliche Exponent zum selben n, ohne gemeinsamen Faktor mit e₁.</translation>
    </message>
    <message>
        <source>c 1, the first cipher</source>
        <translation>c 1, die erste Geheimzahl</translation>
    </message>
    <message>
        <source>The message encrypted with e₁.</source>
        <translation>Die Nachricht, mit e₁ verschlüsselt.</translation>
    </message>
    <message>
        <source>c 2, the second cipher</source>
        <translation>c 2, die zweite Geheimzahl</translation>
    </message>
    <message>
        <source>The same message encrypted with e₂.</source>
        <translation>Dieselbe Nachricht, mit e₂ verschlüsselt.</translation>
    </message>
    <message>
        <source>Signat&amp;ure s:</source>
        <translation>Signat&amp;ur s:</translation>
    </message>
    <message>
        <source>Signature s</source>
        <translation>Signatur s</translation>
    </message>
    <message>
        <source>The signature of the message: from the Exchange page&apos;s last Sign or valid Verify.</source>
        <translation>Die Signatur der Nachricht: vom letzten Signieren oder gültigen Prüfen auf der Seite „Austausch“.</translation>
    </message>
    <message>
        <source>Found p</source>
        <translation>Gefundenes p</translation>
    </message>
    <message>
        <source>A prime of n that the attack found.</source>
        <translation>Ein Primfaktor von n, den der Angriff gefunden hat.</translation>
    </message>
    <message>
        <source>Found q</source>
        <translation>Gefundenes q</translation>
    </message>
    <message>
        <source>The other prime of n.</source>
        <translation>Der andere Primfaktor von n.</translation>
    </message>
    <message>
        <source>Found d</source>
        <translation>Gefundenes d</translation>
    </message>
    <message>
        <source>The private exponent Eve now holds.</source>
        <translation>Der private Exponent, den Eve jetzt hat.</translation>
    </message>
    <message>
        <source>Changed cipher</source>
        <translation>Veränderte Geheimzahl</translation>
    </message>
    <message>
        <source>The cipher Eve gives the owner.</source>
        <translation>Die Geheimzahl, die Eve dem Besitzer gibt.</translation>
    </message>
    <message>
        <source>Owner reads:</source>
        <translation>Besitzer liest:</translation>
    </message>
    <message>
        <source>What the owner reads</source>
        <translation>Was der Besitzer liest</translation>
    </message>
    <message>
        <source>What the owner&apos;s decryption of c′ gives: t·m mod n.</source>
        <translation>Was die Entschlüsselung von c′ durch den Besitzer ergibt: t·m mod n.</translation>
    </message>
    <message>
        <source>Found message</source>
        <translation>Gefundene Nachricht</translation>
    </message>
    <message>
        <source>What Eve reads without the private key.</source>
        <translation>Was Eve ohne den privaten Schlüssel liest.</translation>
    </message>
    <message>
        <source>Read as text:</source>
        <translation>Als Zeichen:</translation>
    </message>
    <message>
        <source>Found message as text</source>
        <translation>Gefundene Nachricht als Zeichen</translation>
    </message>
    <message>
        <source>The plain values read as bytes, as the Plain Text memo shows them; ? for a value that is no byte.</source>
        <translation>Die Klarzahlen als Bytes gelesen, wie das Feld „Klartext“ sie zeigt; ? für einen Wert, der kein Byte ist.</translation>
    </message>
    <message>
        <source>Forged message:</source>
        <translation>Gefälschte Nachricht:</translation>
    </message>
    <message>
        <source>Forged message</source>
        <translation>Gefälschte Nachricht</translation>
    </message>
    <message>
        <source>Another message that the same signature fits.</source>
        <translation>Eine andere Nachricht, zu der dieselbe Signatur passt.</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Space, A–Z</source>
        <translation>Leerzeichen, A–Z</translation>
    </message>
    <message>
        <source>none yet: open one on the Exchange page (Alt+2).</source>
        <translation>noch keine: Öffne eine auf der Seite „Austausch“ (Alt+2).</translation>
    </message>
    <message>
        <source>%1 keys from %2</source>
        <translation>%1 Schlüssel aus %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1: not two primes</source>
        <translation>%1: nicht zwei Primzahlen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Which attack Eve plays: the page shows the inputs it needs.</source>
        <translation>Welchen Angriff Eve ausführt: Die Seite zeigt die Eingaben, die er braucht.</translation>
    </message>
    <message>
        <source>&amp;Attack:</source>
        <translation>&amp;Angriff:</translation>
    </message>
    <message>
        <source>What Eve knows</source>
        <translation>Was Eve weiß</translation>
    </message>
    <message>
        <source>Class list:</source>
        <translation>Klassenliste:</translation>
    </message>
    <message>
        <source>Message to forge</source>
        <translation>Zu fälschende Nachricht</translation>
    </message>
    <message>
        <source>The message signed on the Exchange page (its last Sign or valid Verify), or any message Eve types in its place: the one she wants the signature to fit. The search appends “ #1”, “ #2”, … to it.</source>
        <translation>Die auf der Seite „Austausch“ signierte Nachricht (vom letzten Signieren oder gültigen Prüfen) oder jede Nachricht, die Eve stattdessen eintippt: die, zu der die Signatur passen soll. Die Suche hängt „ #1“, „ #2“, … an sie an.</translation>
    </message>
    <message>
        <source>What the owner does</source>
        <translation>Was der Besitzer tut</translation>
    </message>
    <message>
        <source>Messa&amp;ge:</source>
        <translation>Nachr&amp;icht:</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>The symbols of a block: every byte, A–Z (A = 0), Space, A–Z (space = 0), or symbols typed in.</source>
        <translation>Die Zeichen eines Blocks: jedes Byte, A–Z (A = 0), Leerzeichen, A–Z (Leerzeichen = 0) oder eingetippte Zeichen.</translation>
    </message>
    <message>
        <source>Block length</source>
        <translation>Blocklänge</translation>
    </message>
    <message>
        <source>Symbols in a block: the dictionary lists every block, at most 2²⁴.</source>
        <translation>Zeichen pro Block: Das Wörterbuch listet jeden Block auf, höchstens 2²⁴.</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>b-adic: a block is a number in base s, the alphabet&apos;s size; decimal pairs: in base 100, each symbol two digits.</source>
        <translation>b-adisch: Ein Block ist eine Zahl zur Basis s, der Größe des Alphabets; Dezimalpaare: zur Basis 100, jedes Zeichen zwei Ziffern.</translation>
    </message>
    <message>
        <source>b-adic</source>
        <translation>b-adisch</translation>
    </message>
    <message>
        <source>decimal pairs</source>
        <translation>Dezimalpaare</translation>
    </message>
    <message>
        <source>Al&amp;phabet:</source>
        <translation>Al&amp;phabet:</translation>
    </message>
    <message>
        <source>&amp;Block length:</source>
        <translation>&amp;Blocklänge:</translation>
    </message>
    <message>
        <source>Ba&amp;se:</source>
        <translation>Ba&amp;sis:</translation>
    </message>
    <message>
        <source>&amp;Run attack</source>
        <translation>Angriff sta&amp;rten</translation>
    </message>
    <message>
        <source>Run the chosen attack on these numbers (Enter in a field runs it too). The explanation opens beside the page.</source>
        <translation>Führe den gewählten Angriff auf diese Zahlen aus (auch Enter in einem Feld tut das). Die Erklärung öffnet sich neben der Seite.</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Abbrec&amp;hen</translation>
    </message>
    <message>
        <source>Stop the attack that is running: its result is not shown.</source>
        <translation>Brich den laufenden Angriff ab: Sein Ergebnis wird nicht gezeigt.</translation>
    </message>
    <message>
        <source>&amp;Make keys for this attack</source>
        <translation>Schlüssel für diesen Angriff er&amp;zeugen</translation>
    </message>
    <message>
        <source>Draw keys to try the chosen attack on, into its inputs.</source>
        <translation>Erzeuge Schlüssel, an denen du den gewählten Angriff ausprobieren kannst, in seinen Eingaben.</translation>
    </message>
    <message>
        <source>&amp;Open on Keys page</source>
        <translation>Auf Seite „Schlüssel“ ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Put the primes the attack found into p and q on the Keys page, generate, and select e: its row shows the private key Eve now holds.</source>
        <translation>Setze die gefundenen Primzahlen auf der Seite „Schlüssel“ in p und q ein, erzeuge die Schlüssel und wähle e: Seine Zeile zeigt den privaten Schlüssel, den Eve jetzt hat.</translation>
    </message>
    <message>
        <source>What Eve finds</source>
        <translation>Was Eve findet</translation>
    </message>
    <message>
        <source>Broken keys</source>
        <translation>Gebrochene Schlüssel</translation>
    </message>
    <message>
        <source>Each key of the class list that shares a prime with another: its name, n, primes and d. Choose a row for its p, q and d above.</source>
        <translation>Jeder Schlüssel der Klassenliste, der eine Primzahl mit einem anderen teilt: sein Name, n, Primzahlen und d. Wähle eine Zeile, um oben ihr p, q und d zu sehen.</translation>
    </message>
    <message>
        <source>Bro&amp;ken keys:</source>
        <translation>Gebrochene Sch&amp;lüssel:</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>What the attack found, or why it does not apply.</source>
        <translation>Was der Angriff gefunden hat oder warum er nicht greift.</translation>
    </message>
    <message>
        <source>F1 shows each step of the attack beside the page: the condition under which it works, and what stops it in real RSA.</source>
        <translation>F1 zeigt jeden Schritt des Angriffs neben der Seite: die Bedingung, unter der er gelingt, und was ihn im echten RSA verhindert.</translation>
    </message>
    <message>
        <source>Cancelled: the attack&apos;s result is not shown.</source>
        <translation>Abgebrochen: Das Ergebnis des Angriffs wird nicht gezeigt.</translation>
    </message>
    <message>
        <source>Running…</source>
        <translation>Läuft…</translation>
    </message>
    <message>
        <source>Running attack</source>
        <translation>Angriff läuft</translation>
    </message>
    <message>
        <source>Run attack</source>
        <translation>Angriff starten</translation>
    </message>
    <message>
        <source>%1 is running…</source>
        <translation>%1 läuft…</translation>
    </message>
    <message>
        <source>Filled %1; what you type is kept.</source>
        <translation>Übernommen %1; was du eintippst, bleibt erhalten.</translation>
    </message>
    <message>
        <source>Works on the class list of the Exchange page.</source>
        <translation>Arbeitet mit der Klassenliste der Seite „Austausch“.</translation>
    </message>
    <message>
        <source>Nothing on the other pages to fill from: type the numbers, or make keys for this attack.</source>
        <translation>Auf den anderen Seiten gibt es nichts zu übernehmen: Tippe die Zahlen ein oder erzeuge Schlüssel für diesen Angriff.</translation>
    </message>
    <message>
        <source>Nothing on the other pages to fill from: type the numbers.</source>
        <translation>Auf den anderen Seiten gibt es nichts zu übernehmen: Tippe die Zahlen ein.</translation>
    </message>
    <message>
        <source>The inputs changed since the last run: Run attack for a result of these.</source>
        <translation>Die Eingaben haben sich seit dem letzten Lauf geändert: „Angriff starten“ liefert ein Ergebnis für sie.</translation>
    </message>
    <message>
        <source>Put p = %1 and q = %2 into the Keys page, generate, and select e = %3 where the list has it: its row shows the private key Eve now holds.</source>
        <translation>Setze p = %1 und q = %2 auf der Seite „Schlüssel“ ein, erzeuge die Schlüssel und wähle e = %3, wo die Liste es hat: Seine Zeile zeigt den privaten Schlüssel, den Eve jetzt hat.</translation>
    </message>
    <message>
        <source>%1&apos;s key: Put p = %2 and q = %3 into the Keys page, generate, and select e = %4 where the list has it: its row shows the private key Eve now holds.</source>
        <translation>Schlüssel von %1: Setze p = %2 und q = %3 auf der Seite „Schlüssel“ ein, erzeuge die Schlüssel und wähle e = %4, wo die Liste es hat: Seine Zeile zeigt den privaten Schlüssel, den Eve jetzt hat.</translation>
    </message>
    <message>
        <source>%1&apos;s key: p = %2, q = %3, e = %4</source>
        <translation>Schlüssel von %1: p = %2, q = %3, e = %4</translation>
    </message>
    <message>
        <source>The class list changed since the last run: Run attack for a result of it.</source>
        <translation>Die Klassenliste hat sich seit dem letzten Lauf geändert: „Angriff starten“ liefert ein Ergebnis für sie.</translation>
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
        <translation type="unfinished">Blocklänge</translation>
    </message>
    <message>
        <source>The alphabet of the blocks: Bytes (every byte, its code), A–Z (A = 0 … Z = 25), Space, A–Z (space = 0, A = 1 … Z = 26), or type the symbols of your own, in order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation type="unfinished">Alphabet</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished">Bytes</translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space, A–Z</source>
        <translation type="unfinished">Leerzeichen, A–Z</translation>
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
        <translation type="unfinished">Basis</translation>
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
    <name>TRealKeysPage</name>
    <message>
        <source>Cannot save &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Cancelled: the key on the page stays.</source>
        <translation>Abgebrochen: Der Schlüssel auf der Seite bleibt.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Key size</source>
        <translation>Schlüssellänge</translation>
    </message>
    <message>
        <source>The size of n in bits: two primes of half the size each</source>
        <translation>Die Größe von n in Bit: zwei Primzahlen von je halber Größe</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>Public exponent e</source>
        <translation>Öffentlicher Exponent e</translation>
    </message>
    <message>
        <source>An odd number of at least 3; 65537 is what real keys use</source>
        <translation>Eine ungerade Zahl ab 3; echte Schlüssel nehmen 65537</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>Er&amp;zeugen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Two random primes from the system&apos;s random source, tested by Miller–Rabin</source>
        <translation>Zwei zufällige Primzahlen aus der Zufallsquelle des Systems, mit Miller–Rabin getestet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop what runs</source>
        <translation>Brich ab, was gerade läuft</translation>
    </message>
    <message>
        <source>Radix</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>The values in decimal or in hexadecimal</source>
        <translation>Die Werte dezimal oder hexadezimal</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Whole values in the pane</source>
        <translation>Ganze Werte in der Erklärung</translation>
    </message>
    <message>
        <source>The pane shows long values folded (their first and last digits and size) or whole</source>
        <translation>Die Erklärung zeigt lange Werte gekürzt (erste und letzte Ziffern und Größe) oder ganz</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>Erzeugung</translation>
    </message>
    <message>
        <source>How the key came about and how long it took</source>
        <translation>Wie der Schlüssel entstand und wie lange es dauerte</translation>
    </message>
    <message>
        <source>The key</source>
        <translation>Der Schlüssel</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>Ra&amp;dix</source>
        <translation>&amp;Basis</translation>
    </message>
    <message>
        <source>%1 of the key, in the radix chosen</source>
        <translation>%1 des Schlüssels, in der gewählten Basis</translation>
    </message>
    <message>
        <source>Padding for encryption</source>
        <translation>Padding für die Verschlüsselung</translation>
    </message>
    <message>
        <source>How the message becomes a block</source>
        <translation>Wie aus der Nachricht ein Block wird</translation>
    </message>
    <message>
        <source>none (textbook)</source>
        <translation>keins (Lehrbuch)</translation>
    </message>
    <message>
        <source>Padding for signatures</source>
        <translation>Padding für Signaturen</translation>
    </message>
    <message>
        <source>How the message&apos;s digest becomes a block</source>
        <translation>Wie aus dem Hashwert der Nachricht ein Block wird</translation>
    </message>
    <message>
        <source>PSS (SHA-256, MGF1, salt 32)</source>
        <translation>PSS (SHA-256, MGF1, Salt 32)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>The message, or a file&apos;s bytes (Open… in its menu)</source>
        <translation>Die Nachricht oder die Bytes einer Datei („Öffnen…“ in ihrem Menü)</translation>
    </message>
    <message>
        <source>Meet me at the library at four.</source>
        <translation>Triff mich um vier in der Bibliothek.</translation>
    </message>
    <message>
        <source>Cipher (hexadecimal)</source>
        <translation>Geheimtext (hexadezimal)</translation>
    </message>
    <message>
        <source>The cipher in hexadecimal, one block of the size of n; Decrypt reads it</source>
        <translation>Der Geheimtext hexadezimal, ein Block von der Größe von n; „Entschlüsseln“ liest ihn</translation>
    </message>
    <message>
        <source>Signature (hexadecimal)</source>
        <translation>Signatur (hexadezimal)</translation>
    </message>
    <message>
        <source>The signature in hexadecimal, one block of the size of n; Verify reads it</source>
        <translation>Die Signatur hexadezimal, ein Block von der Größe von n; „Prüfen“ liest sie</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>What the last decryption or verification found</source>
        <translation>Was die letzte Entschlüsselung oder Prüfung ergab</translation>
    </message>
    <message>
        <source>En&amp;crypt</source>
        <translation>&amp;Verschlüsseln</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>The message with the public key and the padding</source>
        <translation>Die Nachricht mit dem öffentlichen Schlüssel und dem Padding</translation>
    </message>
    <message>
        <source>Dec&amp;rypt</source>
        <translation>En&amp;tschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>The cipher with the private key, its padding checked</source>
        <translation>Den Geheimtext mit dem privaten Schlüssel, sein Padding geprüft</translation>
    </message>
    <message>
        <source>&amp;Sign</source>
        <translation>&amp;Signieren</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <source>The message&apos;s SHA-256 digest with the private key</source>
        <translation>Den SHA-256-Hashwert der Nachricht mit dem privaten Schlüssel</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>The signature with the public key</source>
        <translation>Die Signatur mit dem öffentlichen Schlüssel</translation>
    </message>
    <message>
        <source>Encrypt and sign</source>
        <translation>Verschlüsseln und signieren</translation>
    </message>
    <message>
        <source>Pa&amp;dding</source>
        <translation>Pa&amp;dding</translation>
    </message>
    <message>
        <source>Si&amp;gnature padding</source>
        <translation>Signat&amp;ur-Padding</translation>
    </message>
    <message>
        <source>&amp;Message</source>
        <translation>&amp;Nachricht</translation>
    </message>
    <message>
        <source>Save cipher…</source>
        <translation>Geheimtext speichern…</translation>
    </message>
    <message>
        <source>Save cipher</source>
        <translation>Geheimtext speichern</translation>
    </message>
    <message>
        <source>The cipher as raw bytes, as openssl pkeyutl -decrypt -in reads it</source>
        <translation>Den Geheimtext als rohe Bytes, wie ihn openssl pkeyutl -decrypt -in zum Entschlüsseln liest</translation>
    </message>
    <message>
        <source>Open cipher…</source>
        <translation>Geheimtext öffnen…</translation>
    </message>
    <message>
        <source>Open cipher</source>
        <translation>Geheimtext öffnen</translation>
    </message>
    <message>
        <source>A cipher of raw bytes, as openssl pkeyutl -encrypt writes it</source>
        <translation>Einen Geheimtext aus rohen Bytes, wie ihn openssl pkeyutl -encrypt beim Verschlüsseln schreibt</translation>
    </message>
    <message>
        <source>Save signature…</source>
        <translation>Signatur speichern…</translation>
    </message>
    <message>
        <source>Save signature</source>
        <translation>Signatur speichern</translation>
    </message>
    <message>
        <source>The signature as raw bytes, as openssl dgst -verify -signature reads it</source>
        <translation>Die Signatur als rohe Bytes, wie openssl dgst -verify -signature sie liest</translation>
    </message>
    <message>
        <source>Open signature…</source>
        <translation>Signatur öffnen…</translation>
    </message>
    <message>
        <source>Open signature</source>
        <translation>Signatur öffnen</translation>
    </message>
    <message>
        <source>A signature of raw bytes, as openssl dgst -sign writes it</source>
        <translation>Eine Signatur aus rohen Bytes, wie openssl dgst -sign sie schreibt</translation>
    </message>
    <message>
        <source>C&amp;ipher</source>
        <translation>&amp;Geheimtext</translation>
    </message>
    <message>
        <source>Signa&amp;ture</source>
        <translation>S&amp;ignatur</translation>
    </message>
    <message>
        <source>Encrypt twice</source>
        <translation>Zweimal verschlüsseln</translation>
    </message>
    <message>
        <source>The same message twice, without padding and with OAEP</source>
        <translation>Dieselbe Nachricht zweimal, ohne Padding und mit OAEP</translation>
    </message>
    <message>
        <source>Cipher × 2^e</source>
        <translation>Geheimtext × 2^e</translation>
    </message>
    <message>
        <source>Cipher times 2 to the e</source>
        <translation>Geheimtext mal 2 hoch e</translation>
    </message>
    <message>
        <source>A changed cipher: 2m without padding, refused with OAEP</source>
        <translation>Ein veränderter Geheimtext: 2m ohne Padding, mit OAEP abgelehnt</translation>
    </message>
    <message>
        <source>Forge a signature</source>
        <translation>Signatur fälschen</translation>
    </message>
    <message>
        <source>A changed message that fits a textbook signature of a reduced hash, and PSS</source>
        <translation>Eine veränderte Nachricht, zu der eine Lehrbuch-Signatur eines reduzierten Hashwerts passt, und PSS</translation>
    </message>
    <message>
        <source>Time the CRT</source>
        <translation>CRT messen</translation>
    </message>
    <message>
        <source>Decryption with d alone against the CRT values, measured on this key</source>
        <translation>Entschlüsselung nur mit d gegen die CRT-Werte, an diesem Schlüssel gemessen</translation>
    </message>
    <message>
        <source>Eve&apos;s ladder</source>
        <translation>Eves Leiter</translation>
    </message>
    <message>
        <source>Moduli of 40 to 96 bits factored here, carried on to this key&apos;s size</source>
        <translation>Moduln von 40 bis 96 Bit, hier faktorisiert und auf die Größe dieses Schlüssels hochgerechnet</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The public key (SubjectPublicKeyInfo PEM) and the private key (PKCS#8 PEM)</source>
        <translation>Den öffentlichen Schlüssel (SubjectPublicKeyInfo PEM) und den privaten Schlüssel (PKCS#8 PEM)</translation>
    </message>
    <message>
        <source>Im&amp;port…</source>
        <translation>I&amp;mportieren…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>A PEM key, private or public</source>
        <translation>Einen PEM-Schlüssel, privat oder öffentlich</translation>
    </message>
    <message>
        <source>Lessons, on this key</source>
        <translation>Lektionen an diesem Schlüssel</translation>
    </message>
    <message numerus="yes">
        <source>%1 bits, %n hex digit(s)</source>
        <translation>
            <numerusform>%1 Bit, %n Hexadezimalziffer</numerusform>
            <numerusform>%1 Bit, %n Hexadezimalziffern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bits, %n digit(s)</source>
        <translation>
            <numerusform>%1 Bit, %n Ziffer</numerusform>
            <numerusform>%1 Bit, %n Ziffern</numerusform>
        </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal number: e is an odd number of at least 3.</source>
        <translation>„%1“ ist keine Dezimalzahl: e ist eine ungerade Zahl ab 3.</translation>
    </message>
    <message>
        <source>e must be odd and at least 3.</source>
        <translation>e muss ungerade und mindestens 3 sein.</translation>
    </message>
    <message>
        <source>Generating a key of %1 bits…</source>
        <translation>Ein Schlüssel mit %1 Bit wird erzeugt…</translation>
    </message>
    <message>
        <source>Eve factors moduli of 40 to 96 bits…</source>
        <translation>Eve faktorisiert Moduln von 40 bis 96 Bit…</translation>
    </message>
    <message>
        <source>Export the public key</source>
        <translation>Öffentlichen Schlüssel exportieren</translation>
    </message>
    <message>
        <source>PEM files (*.pem);;All files (*)</source>
        <translation>PEM-Dateien (*.pem);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export the private key (keep it secret; made by a teaching tool: for learning only)</source>
        <translation>Privaten Schlüssel exportieren (halte ihn geheim; von einem Lernprogramm erzeugt: nur zum Lernen)</translation>
    </message>
    <message>
        <source>Import a key</source>
        <translation>Schlüssel importieren</translation>
    </message>
    <message>
        <source>PEM files (*.pem *.key);;All files (*)</source>
        <translation>PEM-Dateien (*.pem *.key);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot open &apos;%1&apos;: %2.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>larger than any cipher or signature</source>
        <translation>größer als jeder Geheimtext und jede Signatur</translation>
    </message>
    <message>
        <source>Save the cipher</source>
        <translation>Geheimtext speichern</translation>
    </message>
    <message>
        <source>Open a cipher</source>
        <translation>Geheimtext öffnen</translation>
    </message>
    <message>
        <source>Save the signature</source>
        <translation>Signatur speichern</translation>
    </message>
    <message>
        <source>Open a signature</source>
        <translation>Signatur öffnen</translation>
    </message>
</context>
</TS>
