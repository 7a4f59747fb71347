<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <source>Plain Text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Chiper Text</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <source>Public Keys</source>
        <translation>Öffentliche Schlüssel</translation>
    </message>
    <message>
        <source>Private Keys</source>
        <translation>Private Schlüssel</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Modul</translation>
    </message>
</context>
<context>
    <name>ExportWorksheets</name>
    <message>
        <source>Making the worksheets…</source>
        <translation>Die Arbeitsblätter werden erstellt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>Stopping: no file is written…</source>
        <translation>Wird angehalten: Es wird keine Datei geschrieben …</translation>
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
        <translation>Geknackte Schlüssel</translation>
    </message>
    <message>
        <source>Each key of the class list that shares a prime with another: its name, n, primes and d. Choose a row for its p, q and d above.</source>
        <translation>Jeder Schlüssel der Klassenliste, der eine Primzahl mit einem anderen teilt: sein Name, n, Primzahlen und d. Wähle eine Zeile, um oben ihr p, q und d zu sehen.</translation>
    </message>
    <message>
        <source>Bro&amp;ken keys:</source>
        <translation>Geknackte Sch&amp;lüssel:</translation>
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
    <name>TClassPage</name>
    <message>
        <source>Teacher: host a class</source>
        <translation>Lehrkraft: eine Klasse eröffnen</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Class name</source>
        <translation>Name der Klasse</translation>
    </message>
    <message>
        <source>The class&apos;s name, as the students&apos; windows list it</source>
        <translation>Der Name der Klasse, wie die Fenster der Schülerinnen und Schüler sie auflisten</translation>
    </message>
    <message>
        <source>&amp;Open class</source>
        <translation>Klasse ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open class</source>
        <translation>Klasse öffnen</translation>
    </message>
    <message>
        <source>Host a class on this machine: students on the local network can join it</source>
        <translation>Eröffne eine Klasse auf diesem Rechner: Schülerinnen und Schüler im lokalen Netz können ihr beitreten</translation>
    </message>
    <message>
        <source>Join code</source>
        <translation>Beitrittscode</translation>
    </message>
    <message>
        <source>The code the students type to join: no look-alike characters</source>
        <translation>Der Code, den die Schülerinnen und Schüler zum Beitreten eingeben: keine verwechselbaren Zeichen</translation>
    </message>
    <message>
        <source>Class address</source>
        <translation>Adresse der Klasse</translation>
    </message>
    <message>
        <source>The address a student types when the class is not listed</source>
        <translation>Die Adresse, die Schülerinnen und Schüler eingeben, wenn die Klasse nicht aufgelistet ist</translation>
    </message>
    <message>
        <source>Let &amp;Eve listen</source>
        <translation>&amp;Eve mithören lassen</translation>
    </message>
    <message>
        <source>Let Eve listen</source>
        <translation>Eve mithören lassen</translation>
    </message>
    <message>
        <source>Members who joined as Eve get a copy of every message</source>
        <translation>Mitglieder, die als Eve beigetreten sind, bekommen eine Kopie jeder Nachricht</translation>
    </message>
    <message>
        <source>&amp;Remove member</source>
        <translation>Mitglied entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Remove member</source>
        <translation>Mitglied entfernen</translation>
    </message>
    <message>
        <source>The member of the selected row leaves the class</source>
        <translation>Das Mitglied der gewählten Zeile verlässt die Klasse</translation>
    </message>
    <message>
        <source>&amp;Close class</source>
        <translation>Klasse &amp;beenden</translation>
    </message>
    <message>
        <source>Close class</source>
        <translation>Klasse beenden</translation>
    </message>
    <message>
        <source>End the class: every member is told, and keeps its keys and messages</source>
        <translation>Beende die Klasse: Jedes Mitglied erfährt es und behält seine Schlüssel und Nachrichten</translation>
    </message>
    <message>
        <source>&amp;Save class list…</source>
        <translation>Klassenliste &amp;speichern …</translation>
    </message>
    <message>
        <source>Save class list</source>
        <translation>Klassenliste speichern</translation>
    </message>
    <message>
        <source>The roster&apos;s keys as a class list file (name,n,e), as the Exchange page reads it</source>
        <translation>Die Schlüssel der Mitglieder als Klassenliste (name,n,e), wie die Seite „Austausch“ sie liest</translation>
    </message>
    <message>
        <source>Class &amp;name</source>
        <translation>Klassen&amp;name</translation>
    </message>
    <message>
        <source>Student: join a class</source>
        <translation>Schüler: einer Klasse beitreten</translation>
    </message>
    <message>
        <source>Classes found</source>
        <translation>Gefundene Klassen</translation>
    </message>
    <message>
        <source>The classes announced on the local network; choose one to join</source>
        <translation>Die im lokalen Netz angekündigten Klassen; wähle eine, um ihr beizutreten</translation>
    </message>
    <message>
        <source>ws://ADDRESS:PORT/class, as the teacher&apos;s window shows it</source>
        <translation>ws://ADRESSE:PORT/class, wie das Fenster der Lehrkraft sie zeigt</translation>
    </message>
    <message>
        <source>My name</source>
        <translation>Mein Name</translation>
    </message>
    <message>
        <source>Your name in the class (the Exchange page&apos;s My name)</source>
        <translation>Dein Name in der Klasse („Mein Name“ der Seite „Austausch“)</translation>
    </message>
    <message>
        <source>The code the teacher shows</source>
        <translation>Der Code, den die Lehrkraft zeigt</translation>
    </message>
    <message>
        <source>Join as E&amp;ve</source>
        <translation>Als E&amp;ve beitreten</translation>
    </message>
    <message>
        <source>Join as Eve</source>
        <translation>Als Eve beitreten</translation>
    </message>
    <message>
        <source>Eve gets a copy of every message while the teacher lets her listen</source>
        <translation>Eve bekommt eine Kopie jeder Nachricht, solange die Lehrkraft sie mithören lässt</translation>
    </message>
    <message>
        <source>&amp;Join class</source>
        <translation>Klasse bei&amp;treten</translation>
    </message>
    <message>
        <source>Join class</source>
        <translation>Klasse beitreten</translation>
    </message>
    <message>
        <source>Join with the key selected on the Keys page as your public key</source>
        <translation>Tritt mit dem auf der Seite „Schlüssel“ gewählten Schlüssel als deinem öffentlichen Schlüssel bei</translation>
    </message>
    <message>
        <source>&amp;Leave class</source>
        <translation>Klasse ver&amp;lassen</translation>
    </message>
    <message>
        <source>Leave class</source>
        <translation>Klasse verlassen</translation>
    </message>
    <message>
        <source>Leave the class; your keys and messages stay</source>
        <translation>Verlasse die Klasse; deine Schlüssel und Nachrichten bleiben</translation>
    </message>
    <message>
        <source>Classes &amp;found</source>
        <translation>&amp;Gefundene Klassen</translation>
    </message>
    <message>
        <source>A&amp;ddress</source>
        <translation>A&amp;dresse</translation>
    </message>
    <message>
        <source>&amp;My name</source>
        <translation>&amp;Mein Name</translation>
    </message>
    <message>
        <source>Co&amp;de</source>
        <translation>&amp;Code</translation>
    </message>
    <message>
        <source>Class status</source>
        <translation>Stand der Klasse</translation>
    </message>
    <message>
        <source>What the class is doing now</source>
        <translation>Was die Klasse gerade tut</translation>
    </message>
    <message>
        <source>The class&apos;s members</source>
        <translation>Die Mitglieder der Klasse</translation>
    </message>
    <message>
        <source>Every member with the public key it sent, and what it warns of</source>
        <translation>Jedes Mitglied mit dem öffentlichen Schlüssel, den es gesendet hat, und wovor es warnt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Ro&amp;ster</source>
        <translation>M&amp;itglieder</translation>
    </message>
    <message>
        <source>Eve</source>
        <translation>Eve</translation>
    </message>
    <message>
        <source>student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no (lost)</source>
        <translation>nein (getrennt)</translation>
    </message>
    <message>
        <source>The class&apos;s name: %1</source>
        <translation>Der Name der Klasse: %1</translation>
    </message>
    <message>
        <source>Cannot host a class: %1</source>
        <translation>Die Klasse lässt sich nicht eröffnen: %1</translation>
    </message>
    <message>
        <source>Hosting the class “%1”: students join with the code %2 at %3.</source>
        <translation>Die Klasse „%1“ ist eröffnet: Schülerinnen und Schüler treten mit dem Code %2 unter %3 bei.</translation>
    </message>
    <message>
        <source>The class has ended.</source>
        <translation>Die Klasse ist beendet.</translation>
    </message>
    <message>
        <source>Class lists (*.csv);;All files (*)</source>
        <translation>Klassenlisten (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a class address: ws://ADDRESS:PORT/class</source>
        <translation>„%1“ ist keine Adresse einer Klasse: ws://ADRESSE:PORT/class</translation>
    </message>
    <message>
        <source>My name: %1</source>
        <translation>Mein Name: %1</translation>
    </message>
    <message>
        <source>Type the class&apos;s join code.</source>
        <translation>Gib den Beitrittscode der Klasse ein.</translation>
    </message>
    <message>
        <source>Joined the class “%1” as %2 (Eve).</source>
        <translation>Der Klasse „%1“ als %2 (Eve) beigetreten.</translation>
    </message>
    <message>
        <source>Joined the class “%1” as %2.</source>
        <translation>Der Klasse „%1“ als %2 beigetreten.</translation>
    </message>
    <message>
        <source>Not joined: %1.</source>
        <translation>Nicht beigetreten: %1.</translation>
    </message>
    <message>
        <source>The class has ended. Your keys, messages and texts stay.</source>
        <translation>Die Klasse ist beendet. Deine Schlüssel, Nachrichten und Texte bleiben.</translation>
    </message>
    <message>
        <source>The connection to the class is lost: joining again when it is back…</source>
        <translation>Die Verbindung zur Klasse ist verloren: Sobald sie wieder da ist, trittst du wieder bei …</translation>
    </message>
    <message>
        <source>No class answers at %1: %2.</source>
        <translation>Unter %1 antwortet keine Klasse: %2.</translation>
    </message>
    <message>
        <source>Joining %1…</source>
        <translation>Beitritt zu %1 …</translation>
    </message>
    <message>
        <source>You left the class. Your keys, messages and texts stay.</source>
        <translation>Du hast die Klasse verlassen. Deine Schlüssel, Nachrichten und Texte bleiben.</translation>
    </message>
    <message>
        <source>Not in a class: join one on the Class page.</source>
        <translation>In keiner Klasse: Tritt einer auf der Seite „Klasse“ bei.</translation>
    </message>
    <message>
        <source>The connection to the class is not there now: try again in a moment.</source>
        <translation>Die Verbindung zur Klasse besteht gerade nicht: Versuche es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>TExchangePage</name>
    <message>
        <source>%1: n = %2, e = %3 (line %4 of the file)</source>
        <translation>%1: n = %2, e = %3 (Zeile %4 der Datei)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>Name des Gegenübers</translation>
    </message>
    <message>
        <source>Whose public key this is. Paste a key line name,n,e into any of the three fields to fill them all.</source>
        <translation>Wessen öffentlicher Schlüssel das ist. Füge eine Schlüsselzeile name,n,e in eines der drei Felder ein, um alle drei zu füllen.</translation>
    </message>
    <message>
        <source>Their n</source>
        <translation>n des Gegenübers</translation>
    </message>
    <message>
        <source>Their modulus n, a whole number as in the Keys page&apos;s fields. A pasted key line name,n,e fills all three fields.</source>
        <translation>Der Modul n des Gegenübers, eine ganze Zahl wie in den Feldern der Seite „Schlüssel“. Eine eingefügte Schlüsselzeile name,n,e füllt alle drei Felder.</translation>
    </message>
    <message>
        <source>Their e</source>
        <translation>e des Gegenübers</translation>
    </message>
    <message>
        <source>Their public exponent e. A pasted key line name,n,e fills all three fields.</source>
        <translation>Der öffentliche Exponent e des Gegenübers. Eine eingefügte Schlüsselzeile name,n,e füllt alle drei Felder.</translation>
    </message>
    <message>
        <source>&amp;Break their key</source>
        <translation>Schlüssel &amp;knacken</translation>
    </message>
    <message>
        <source>Play Eve: from their n and e alone, factor n, compute d and read the Cipher. The explanation opens beside the page.</source>
        <translation>Spiele Eve: Nur mit n und e des Gegenübers zerlegst du n in Faktoren, berechnest d und liest den Geheimtext. Die Erklärung öffnet sich neben der Seite.</translation>
    </message>
    <message>
        <source>Open on &amp;Keys page</source>
        <translation>Auf der Schlüsselseite ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Put the primes Eve found into p and q on the Keys page, generate, and select their e where the list has it: its row shows the private key Eve now holds.</source>
        <translation>Setze die Primzahlen, die Eve gefunden hat, auf der Seite „Schlüssel“ in p und q ein, erzeuge die Schlüssel und wähle das e des Gegenübers, wo die Liste es hat: Seine Zeile zeigt den privaten Schlüssel, den Eve jetzt hat.</translation>
    </message>
    <message>
        <source>&amp;Open class list…</source>
        <translation>Klassen&amp;liste öffnen…</translation>
    </message>
    <message>
        <source>Open a CSV file of the class&apos;s public keys, one line name,n,e each (with or without that header), as a spreadsheet saves it. A file dropped on the table opens too.</source>
        <translation>Öffne eine CSV-Datei mit den öffentlichen Schlüsseln der Klasse, je eine Zeile name,n,e (mit oder ohne diese Kopfzeile), wie eine Tabellenkalkulation sie speichert. Eine auf die Tabelle gezogene Datei öffnet sich auch.</translation>
    </message>
    <message>
        <source>The class&apos;s keys</source>
        <translation>Die Schlüssel der Klasse</translation>
    </message>
    <message>
        <source>The class&apos;s public keys: choose a row to make it their key.</source>
        <translation>Die öffentlichen Schlüssel der Klasse: Wähle eine Zeile, um sie zum Schlüssel des Gegenübers zu machen.</translation>
    </message>
    <message>
        <source>A table of name, n and e; the selected row is their key.</source>
        <translation>Eine Tabelle aus Name, n und e; die gewählte Zeile ist der Schlüssel des Gegenübers.</translation>
    </message>
    <message>
        <source>Their public key</source>
        <translation>Öffentlicher Schlüssel des Gegenübers</translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>N&amp;ame:</translation>
    </message>
    <message>
        <source>My name</source>
        <translation>Mein Name</translation>
    </message>
    <message>
        <source>My name, as my key line gives it to others (remembered for the next start).</source>
        <translation>Mein Name, wie ihn meine Schlüsselzeile anderen gibt (für den nächsten Start gemerkt).</translation>
    </message>
    <message>
        <source>My key line</source>
        <translation>Meine Schlüsselzeile</translation>
    </message>
    <message>
        <source>My public key as a key line name,n,e, from the key selected on the Keys page. d is never part of it.</source>
        <translation>Mein öffentlicher Schlüssel als Schlüsselzeile name,n,e, aus dem auf der Seite „Schlüssel“ gewählten Schlüssel. d gehört nie dazu.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>Copy my key line to the clipboard, to paste into another window&apos;s Their public key.</source>
        <translation>Kopiere meine Schlüsselzeile in die Zwischenablage, um sie in einem anderen Fenster unter „Öffentlicher Schlüssel des Gegenübers“ einzufügen.</translation>
    </message>
    <message>
        <source>A&amp;ppend to file…</source>
        <translation>An &amp;Datei anhängen…</translation>
    </message>
    <message>
        <source>Append my key line to a class list file (CSV), so that a class gathers its keys in one file; a new file gets the header name,n,e first.</source>
        <translation>Hänge meine Schlüsselzeile an eine Klassenliste (CSV) an, damit eine Klasse ihre Schlüssel in einer Datei sammelt; eine neue Datei bekommt zuerst die Kopfzeile name,n,e.</translation>
    </message>
    <message>
        <source>&amp;My name:</source>
        <translation>&amp;Mein Name:</translation>
    </message>
    <message>
        <source>Key line:</source>
        <translation>Schlüsselzeile:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>The message, text as in the Keys page&apos;s Plain Text. Encrypt for them turns each byte into a cipher number; Sign signs its bytes.</source>
        <translation>Die Nachricht, Text wie im Klartext der Seite „Schlüssel“. „Fürs Gegenüber verschlüsseln“ macht aus jedem Byte eine Geheimzahl; „Mit meinem signieren“ signiert ihre Bytes.</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <source>The cipher in numbers: each cipher value in decimal, separated by blanks.</source>
        <translation>Der Geheimtext in Zahlen: jeder Geheimwert dezimal, durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>Encrypt for &amp;them</source>
        <translation>Fürs Gegenüber &amp;verschlüsseln</translation>
    </message>
    <message>
        <source>Encrypt the Message with their public key into the Cipher: each byte b becomes b^e mod n.</source>
        <translation>Verschlüssele die Nachricht mit dem öffentlichen Schlüssel des Gegenübers in den Geheimtext: Jedes Byte b wird zu b^e mod n.</translation>
    </message>
    <message>
        <source>From Message to Cipher, with their n and e.</source>
        <translation>Von der Nachricht zum Geheimtext, mit n und e des Gegenübers.</translation>
    </message>
    <message>
        <source>&amp;Decrypt with mine</source>
        <translation>M&amp;it meinem entschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt the Cipher with my private key into the Message: each number c becomes c^d mod n.</source>
        <translation>Entschlüssele den Geheimtext mit meinem privaten Schlüssel in die Nachricht: Jede Zahl c wird zu c^d mod n.</translation>
    </message>
    <message>
        <source>From Cipher to Message, with my n and d.</source>
        <translation>Vom Geheimtext zur Nachricht, mit meinem n und d.</translation>
    </message>
    <message>
        <source>Message and cipher</source>
        <translation>Nachricht und Geheimtext</translation>
    </message>
    <message>
        <source>Messa&amp;ge:</source>
        <translation>Nachric&amp;ht:</translation>
    </message>
    <message>
        <source>C&amp;ipher (numbers):</source>
        <translation>&amp;Geheimtext (Zahlen):</translation>
    </message>
    <message>
        <source>Block length</source>
        <translation>Blocklänge</translation>
    </message>
    <message>
        <source>Block length k: k symbols of the alphabet make one block, a number below their n, and each block is encrypted as one number. 1: one number per symbol.</source>
        <translation>Blocklänge k: k Symbole des Alphabets bilden einen Block, eine Zahl unter dem n des Gegenübers, und jeder Block wird als eine Zahl verschlüsselt. 1: eine Zahl je Symbol.</translation>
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
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>How a block&apos;s symbols make its number: b-adic (digits in base the alphabet&apos;s size) or decimal pairs (each symbol two decimal digits, as textbooks write letters).</source>
        <translation>Wie die Symbole eines Blocks seine Zahl bilden: b-adisch (Ziffern zur Basis der Alphabetgröße) oder Dezimalpaare (jedes Symbol zwei Dezimalziffern, wie Lehrbücher Buchstaben schreiben).</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>The alphabet of the blocks: Bytes (every byte, its code), A–Z (A = 0 … Z = 25), Space, A–Z (space = 0, A = 1 … Z = 26), or type the symbols of your own, in order.</source>
        <translation>Das Alphabet der Blöcke: Bytes (jedes Byte, sein Code), A–Z (A = 0 … Z = 25), Leerzeichen, A–Z (Leerzeichen = 0, A = 1 … Z = 26), oder gib eigene Symbole ein, der Reihe nach.</translation>
    </message>
    <message>
        <source>Textbook (fill with the first symbol)</source>
        <translation>Lehrbuch (mit dem ersten Symbol auffüllen)</translation>
    </message>
    <message>
        <source>Exact (1, then 0s)</source>
        <translation>Exakt (1, dann 0en)</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Padding</translation>
    </message>
    <message>
        <source>How the last block of k &gt;= 2 symbols is completed: textbook (a shorter last block filled with the alphabet&apos;s first symbol, which decrypting gives back; nothing added to a text that fills its blocks) or exact (a 1, then 0s, which decrypting takes off).</source>
        <translation>Wie der letzte Block aus k &gt;= 2 Symbolen vervollständigt wird: wie im Lehrbuch (ein kürzerer letzter Block wird mit dem ersten Symbol des Alphabets aufgefüllt, das beim Entschlüsseln zurückkommt; ein Text, der seine Blöcke füllt, bleibt, wie er ist) oder exakt (eine 1, dann 0en, die das Entschlüsseln wieder entfernt).</translation>
    </message>
    <message>
        <source>B&amp;lock:</source>
        <translation>Bl&amp;ock:</translation>
    </message>
    <message>
        <source>Alp&amp;habet:</source>
        <translation>Alpha&amp;bet:</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>The signature s, a number below n: Sign writes mine; type or paste theirs to verify it. Enter verifies.</source>
        <translation>Die Signatur s, eine Zahl unter n: „Mit meinem signieren“ schreibt meine; gib die des Gegenübers ein oder füge sie ein, um sie zu prüfen. Die Eingabetaste prüft.</translation>
    </message>
    <message>
        <source>&amp;Sign with mine</source>
        <translation>Mit meinem &amp;signieren</translation>
    </message>
    <message>
        <source>Sign the Message with my private key: s = h^d mod n, where h is the SHA-256 digest of the Message&apos;s bytes, reduced modulo n.</source>
        <translation>Signiere die Nachricht mit meinem privaten Schlüssel: s = h^d mod n, wobei h der SHA-256-Hashwert der Bytes der Nachricht ist, reduziert modulo n.</translation>
    </message>
    <message>
        <source>Signs the Message into Signature, with my n and d.</source>
        <translation>Signiert die Nachricht und schreibt die Signatur, mit meinem n und d.</translation>
    </message>
    <message>
        <source>&amp;Verify with theirs</source>
        <translation>Mit dem des Gegenübers p&amp;rüfen</translation>
    </message>
    <message>
        <source>Check the Signature against the Message with their public key: s^e mod n must equal h.</source>
        <translation>Prüfe die Signatur zur Nachricht mit dem öffentlichen Schlüssel des Gegenübers: s^e mod n muss gleich h sein.</translation>
    </message>
    <message>
        <source>Checks Signature and Message with their n and e.</source>
        <translation>Prüft Signatur und Nachricht mit n und e des Gegenübers.</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>What Verify found: the two numbers it compared.</source>
        <translation>Was die Prüfung ergab: die beiden Zahlen, die sie verglichen hat.</translation>
    </message>
    <message>
        <source>Signat&amp;ure s:</source>
        <translation>Signat&amp;ur s:</translation>
    </message>
    <message>
        <source>Send to t&amp;hem</source>
        <translation>Ans Gegenüber s&amp;chicken</translation>
    </message>
    <message>
        <source>Send the Cipher, with its block form, to them through the class</source>
        <translation>Schicke den Geheimtext mit seiner Blockform über die Klasse ans Gegenüber</translation>
    </message>
    <message>
        <source>Send signed</source>
        <translation>Signiert schicken</translation>
    </message>
    <message>
        <source>Send the Message with its Signature to them through the class</source>
        <translation>Schicke die Nachricht mit ihrer Signatur über die Klasse ans Gegenüber</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Posteingang</translation>
    </message>
    <message>
        <source>The messages of the class for you (and, for Eve, those she overheard); open one to put it into the page</source>
        <translation>Die Nachrichten der Klasse an dich (und für Eve die, die sie mitgehört hat); öffne eine, um sie in die Seite zu übernehmen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Put the chosen message into the page: a cipher into Cipher, ready for Decrypt with mine; a signed message into Message and Signature, with the sender&apos;s key, ready for Verify</source>
        <translation>Übernimm die gewählte Nachricht in die Seite: einen Geheimtext in „Geheimtext“, bereit für „Mit meinem entschlüsseln“; eine signierte Nachricht in „Nachricht“ und „Signatur“, mit dem Schlüssel des Absenders, bereit zum Prüfen</translation>
    </message>
    <message>
        <source>F1 shows how each action computes, beside the page.</source>
        <translation>F1 zeigt neben der Seite, wie jede Aktion rechnet.</translation>
    </message>
    <message>
        <source>Open class list</source>
        <translation>Klassenliste öffnen</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Klassenlisten (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Append my key line to a class list</source>
        <translation>Meine Schlüsselzeile an eine Klassenliste anhängen</translation>
    </message>
    <message>
        <source>Class lists (*.csv);;All files (*)</source>
        <translation>Klassenlisten (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>A table of name, n and e from %1; the selected row is their key.</source>
        <translation>Eine Tabelle aus Name, n und e aus %1; die gewählte Zeile ist der Schlüssel des Gegenübers.</translation>
    </message>
    <message>
        <source>Put p = %1 and q = %2, the primes Eve found, into the Keys page, generate, and select e = %3 where the list has it: its row shows the private key Eve now holds.</source>
        <translation>Setze p = %1 und q = %2, die Primzahlen, die Eve gefunden hat, auf der Seite „Schlüssel“ ein, erzeuge die Schlüssel und wähle e = %3, wo die Liste es hat: Seine Zeile zeigt den privaten Schlüssel, den Eve jetzt hat.</translation>
    </message>
    <message>
        <source>signed message (overheard)</source>
        <translation>signierte Nachricht (mitgehört)</translation>
    </message>
    <message>
        <source>signed message</source>
        <translation>signierte Nachricht</translation>
    </message>
    <message>
        <source>cipher (overheard)</source>
        <translation>Geheimtext (mitgehört)</translation>
    </message>
    <message>
        <source>cipher</source>
        <translation>Geheimtext</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s); the newest first</source>
        <translation>
            <numerusform>%n Nachricht; die neueste zuerst</numerusform>
            <numerusform>%n Nachrichten; die neueste zuerst</numerusform>
        </translation>
    </message>
    <message>
        <source>The Cipher is empty: Encrypt for them first.</source>
        <translation>Der Geheimtext ist leer: Verschlüssele zuerst fürs Gegenüber.</translation>
    </message>
    <message>
        <source>No Signature: Sign with mine first.</source>
        <translation>Keine Signatur: Signiere zuerst mit meinem Schlüssel.</translation>
    </message>
    <message>
        <source>Choose a message of the Inbox first.</source>
        <translation>Wähle zuerst eine Nachricht im Posteingang.</translation>
    </message>
</context>
<context>
    <name>TExercisePage</name>
    <message>
        <source>The modulus n = p · q.</source>
        <translation>Der Modul n = p · q.</translation>
    </message>
    <message>
        <source>d, the inverse of e modulo φ</source>
        <translation>d, das Inverse von e modulo φ</translation>
    </message>
    <message>
        <source>The private exponent d: the inverse of e modulo φ, e · d ≡ 1 (mod φ), by extended Euclid.</source>
        <translation>Der private Exponent d: das Inverse von e modulo φ, e · d ≡ 1 (mod φ), mit dem erweiterten euklidischen Algorithmus.</translation>
    </message>
    <message>
        <source>c = m to the power e, mod n</source>
        <translation>c = m hoch e, mod n</translation>
    </message>
    <message>
        <source>Encrypt m with the public key: c = m to the power e, modulo n.</source>
        <translation>Verschlüssele m mit dem öffentlichen Schlüssel: c = m hoch e, modulo n.</translation>
    </message>
    <message>
        <source>m′ = c′ to the power d, mod n</source>
        <translation>m′ = c′ hoch d, mod n</translation>
    </message>
    <message>
        <source>Decrypt c′ with the private key: m′ = c′ to the power d, modulo n.</source>
        <translation>Entschlüssele c′ mit dem privaten Schlüssel: m′ = c′ hoch d, modulo n.</translation>
    </message>
    <message>
        <source>Digits of p and q</source>
        <translation>Stellen von p und q</translation>
    </message>
    <message>
        <source>How many decimal digits p and q have, 2 to 9, as on the worksheet.</source>
        <translation>Wie viele Dezimalstellen p und q haben, 2 bis 9, wie auf dem Arbeitsblatt.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your name, as on your worksheet: the numbers are drawn from it (extra blanks, and an accent pasted as a mark of its own, make no difference).</source>
        <translation>Dein Name wie auf deinem Arbeitsblatt: Die Zahlen werden aus ihm gezogen (zusätzliche Leerzeichen und ein als eigenes Zeichen eingefügter Akzent ändern nichts).</translation>
    </message>
    <message>
        <source>Class code</source>
        <translation>Klassencode</translation>
    </message>
    <message>
        <source>The class code on your worksheet, if it has one (in either case); else leave it empty.</source>
        <translation>Der Klassencode auf deinem Arbeitsblatt, falls es einen hat (groß oder klein geschrieben); sonst lass das Feld leer.</translation>
    </message>
    <message>
        <source>Your own p</source>
        <translation>Dein eigenes p</translation>
    </message>
    <message>
        <source>Instead of a name: a prime p of your own (with q); clear both to take the primes from your name.</source>
        <translation>Statt eines Namens: eine eigene Primzahl p (mit q); leere beide, um die Primzahlen aus deinem Namen zu nehmen.</translation>
    </message>
    <message>
        <source>Your own q</source>
        <translation>Dein eigenes q</translation>
    </message>
    <message>
        <source>Instead of a name: a prime q of your own (with p).</source>
        <translation>Statt eines Namens: eine eigene Primzahl q (mit p).</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Dein &amp;Name:</translation>
    </message>
    <message>
        <source>Class c&amp;ode:</source>
        <translation>Klassen&amp;code:</translation>
    </message>
    <message>
        <source>&amp;Digits of p and q:</source>
        <translation>&amp;Stellen von p und q:</translation>
    </message>
    <message>
        <source>or your own &amp;p:</source>
        <translation>oder dein eigenes &amp;p:</translation>
    </message>
    <message>
        <source>Your numbers:</source>
        <translation>Deine Zahlen:</translation>
    </message>
    <message>
        <source>A number you are given; select it to copy it.</source>
        <translation>Eine Zahl, die du bekommst; markiere sie, um sie zu kopieren.</translation>
    </message>
    <message>
        <source>%1 Enter checks it.</source>
        <translation>%1 Die Eingabetaste prüft die Antwort.</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Prü&amp;fen</translation>
    </message>
    <message>
        <source>Check each answer you typed: right, or wrong with a hint (also Enter in an answer).</source>
        <translation>Prüfe jede Antwort, die du eingegeben hast: richtig, oder falsch mit einem Hinweis (auch die Eingabetaste in einer Antwort).</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>Auf&amp;decken</translation>
    </message>
    <message>
        <source>Show every answer with its working in the explanation; the score counts them as revealed. For a class&apos;s worksheet, once the release code is typed.</source>
        <translation>Zeige jede Antwort mit ihrem Rechenweg in der Erklärung; die Wertung zählt sie als aufgedeckt. Bei einem Arbeitsblatt einer Klasse erst, wenn der Freigabecode eingegeben ist.</translation>
    </message>
    <message>
        <source>Release code</source>
        <translation>Freigabecode</translation>
    </message>
    <message>
        <source>The release code your teacher gives when the answers of the class&apos;s worksheets may be shown: it unlocks Reveal.</source>
        <translation>Der Freigabecode, den deine Lehrkraft nennt, wenn die Antworten der Arbeitsblätter der Klasse gezeigt werden dürfen: Er gibt „Aufdecken“ frei.</translation>
    </message>
    <message>
        <source>Re&amp;lease code:</source>
        <translation>Frei&amp;gabecode:</translation>
    </message>
    <message>
        <source>&amp;Use these keys</source>
        <translation>Diese Schlüssel &amp;verwenden</translation>
    </message>
    <message>
        <source>Open p, q and e of this exercise on the Keys page, and your name as My name on the Exchange page.</source>
        <translation>Öffne p, q und e dieser Übung auf der Seite „Schlüssel“ und deinen Namen als „Mein Name“ auf der Seite „Austausch“.</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>&amp;Worksheets…</source>
        <translation>&amp;Arbeitsblätter…</translation>
    </message>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>For a teacher: a worksheet for each name of a class, with the answer key in a PDF of its own (and as CSV).</source>
        <translation>Für die Lehrkraft: ein Arbeitsblatt für jeden Namen einer Klasse, mit dem Lösungsblatt in einer eigenen PDF-Datei (und als CSV).</translation>
    </message>
    <message>
        <source>A sheet for each name of a class, and the answer key with the class&apos;s release code.</source>
        <translation>Ein Blatt für jeden Namen einer Klasse und das Lösungsblatt mit dem Freigabecode der Klasse.</translation>
    </message>
    <message>
        <source>Locked until the release code of the class is typed.</source>
        <translation>Gesperrt, bis der Freigabecode der Klasse eingegeben ist.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>List every key pair that p and q admit, and show the modulus n = p * q.</source>
        <translation>Liste jedes Schlüsselpaar auf, das p und q zulassen, und zeige den Modul n = p * q.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>p: the first number. Real RSA takes a prime; the demo accepts any whole number. Enter generates the keys.</source>
        <translation>p: die erste Zahl. Echtes RSA nimmt eine Primzahl; die Demo nimmt jede ganze Zahl. Die Eingabetaste erzeugt die Schlüssel.</translation>
    </message>
    <message>
        <source>q: the second number, a prime in real RSA. Enter generates the keys.</source>
        <translation>q: die zweite Zahl, in echtem RSA eine Primzahl. Die Eingabetaste erzeugt die Schlüssel.</translation>
    </message>
    <message>
        <source>The modulus n = p * q. Every encryption and decryption is computed modulo n.</source>
        <translation>Der Modul n = p * q. Jede Verschlüsselung und Entschlüsselung wird modulo n gerechnet.</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Public Keys</source>
        <translation>Öffentliche Schlüssel</translation>
    </message>
    <message>
        <source>Private Keys</source>
        <translation>Private Schlüssel</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Klartext</translation>
    </message>
    <message>
        <source>Chiper Text</source>
        <translation>Geheimtext</translation>
    </message>
    <message>
        <source>Show the cipher text as numbers: each cipher value in decimal, separated by blanks. Then Encript and Decript take a modulus of any size. Switching converts the text that is there.</source>
        <translation>Zeige den Geheimtext als Zahlen: jeden Geheimwert dezimal, durch Leerzeichen getrennt. Dann nehmen Verschlüsseln und Entschlüsseln einen Modul jeder Größe. Das Umschalten wandelt den vorhandenen Text um.</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Public exponents e: the numbers from 2 to phi - 1 that share no factor with phi = (p - 1)(q - 1). Pick one to choose a key pair.</source>
        <translation>Öffentliche Exponenten e: die Zahlen von 2 bis phi - 1, die mit phi = (p - 1)(q - 1) keinen Faktor gemeinsam haben. Wähle einen aus, um ein Schlüsselpaar festzulegen.</translation>
    </message>
    <message>
        <source>Private exponents d: for each e, the smallest d of 2 or more with e * d = 1 modulo phi.</source>
        <translation>Private Exponenten d: zu jedem e das kleinste d ab 2 mit e * d = 1 modulo phi.</translation>
    </message>
    <message>
        <source>Encrypt the plain text with the selected public key: each byte b becomes b^e mod n.</source>
        <translation>Verschlüssele den Klartext mit dem gewählten öffentlichen Schlüssel: Jedes Byte b wird zu b^e mod n.</translation>
    </message>
    <message>
        <source>Encrypts the Plain Text into the Chiper Text with the selected public key.</source>
        <translation>Verschlüsselt den Klartext mit dem gewählten öffentlichen Schlüssel in den Geheimtext.</translation>
    </message>
    <message>
        <source>Encript</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Decrypt the cipher text with the selected private key: each byte c becomes c^d mod n.</source>
        <translation>Entschlüssele den Geheimtext mit dem gewählten privaten Schlüssel: Jedes Byte c wird zu c^d mod n.</translation>
    </message>
    <message>
        <source>Decrypts the Chiper Text into the Plain Text with the selected private key.</source>
        <translation>Entschlüsselt den Geheimtext mit dem gewählten privaten Schlüssel in den Klartext.</translation>
    </message>
    <message>
        <source>Decript</source>
        <translation>Entschlüsseln</translation>
    </message>
    <message>
        <source>The plain text. Encript turns each of its bytes into one cipher byte.</source>
        <translation>Der Klartext. Verschlüsseln macht aus jedem seiner Bytes ein Geheimbyte.</translation>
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
        <translation>RSA macht aus einer Nachricht Zahlen und 
potenziert jede Zahl modulo n. Wähle zwei 
Primzahlen p und q; ihr Produkt ist der 
Modul n = p * q. Ein öffentlicher Exponent 
e hat mit phi = (p - 1) * (q - 1) keinen 
Faktor gemeinsam, und der private 
Exponent d macht ihn rückgängig, denn 
e * d lässt bei Division durch phi den 
Rest 1. Wer e und n kennt, kann 
verschlüsseln; nur wer d hat, kann 
entschlüsseln. So kleine Zahlen sind leicht 
zu knacken, zeigen aber jeden Schritt genau.
</translation>
    </message>
    <message>
        <source>The cipher text, one symbol for each byte; bytes that have no letter show as symbols such as ␍ and ␊. With Numbers checked, each cipher value in decimal instead.</source>
        <translation>Der Geheimtext, ein Zeichen für jedes Byte; Bytes ohne Buchstaben erscheinen als Symbole wie ␍ und ␊. Mit „Zahlen“ angekreuzt stattdessen jeder Geheimwert dezimal.</translation>
    </message>
    <message>
        <source>A plain number m. Encript computes c = m^e mod n; a number at or above n comes back reduced modulo n.</source>
        <translation>Eine Klarzahl m. Verschlüsseln berechnet c = m^e mod n; eine Zahl ab n kommt modulo n reduziert zurück.</translation>
    </message>
    <message>
        <source>Plain Number 1</source>
        <translation>Klarzahl 1</translation>
    </message>
    <message>
        <source>Plain Number 2</source>
        <translation>Klarzahl 2</translation>
    </message>
    <message>
        <source>Plain Number 3</source>
        <translation>Klarzahl 3</translation>
    </message>
    <message>
        <source>Plain Number 4</source>
        <translation>Klarzahl 4</translation>
    </message>
    <message>
        <source>A cipher number c. Decript computes m = c^d mod n.</source>
        <translation>Eine Geheimzahl c. Entschlüsseln berechnet m = c^d mod n.</translation>
    </message>
    <message>
        <source>Chiper Number 1</source>
        <translation>Geheimzahl 1</translation>
    </message>
    <message>
        <source>Chiper Number 2</source>
        <translation>Geheimzahl 2</translation>
    </message>
    <message>
        <source>Chiper Number 3</source>
        <translation>Geheimzahl 3</translation>
    </message>
    <message>
        <source>Chiper Number 4</source>
        <translation>Geheimzahl 4</translation>
    </message>
    <message>
        <source>Encrypt the four plain numbers with the selected public key: c = m^e mod n.</source>
        <translation>Verschlüssele die vier Klarzahlen mit dem gewählten öffentlichen Schlüssel: c = m^e mod n.</translation>
    </message>
    <message>
        <source>Encrypts Plain Number 1 to 4 into Chiper Number 1 to 4 with the selected public key.</source>
        <translation>Verschlüsselt Klarzahl 1 bis 4 mit dem gewählten öffentlichen Schlüssel in Geheimzahl 1 bis 4.</translation>
    </message>
    <message>
        <source>Decrypt the four cipher numbers with the selected private key: m = c^d mod n.</source>
        <translation>Entschlüssele die vier Geheimzahlen mit dem gewählten privaten Schlüssel: m = c^d mod n.</translation>
    </message>
    <message>
        <source>Decrypts Chiper Number 1 to 4 into Plain Number 1 to 4 with the selected private key.</source>
        <translation>Entschlüsselt Geheimzahl 1 bis 4 mit dem gewählten privaten Schlüssel in Klarzahl 1 bis 4.</translation>
    </message>
    <message>
        <source>Plain Number</source>
        <translation>Klarzahl</translation>
    </message>
    <message>
        <source>Chiper Number</source>
        <translation>Geheimzahl</translation>
    </message>
    <message>
        <source>Open or close the explanation beside the window: how each result is computed, step by step, and what to watch out for (F1).</source>
        <translation>Öffne oder schließe die Erklärung neben dem Fenster: wie jedes Ergebnis Schritt für Schritt berechnet wird und worauf du achten musst (F1).</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erklären</translation>
    </message>
    <message>
        <source>Play the eavesdropper: from n and the selected public exponent alone, factor n, compute d and read the cipher numbers.</source>
        <translation>Spiele den Lauscher: Nur mit n und dem gewählten öffentlichen Exponenten zerlegst du n in Faktoren, berechnest d und liest die Geheimzahlen.</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Knacken</translation>
    </message>
    <message>
        <source>Two random primes with the digits beside into p and q, then Generate.</source>
        <translation>Zwei zufällige Primzahlen mit den Stellen daneben in p und q, dann Erzeugen.</translation>
    </message>
    <message>
        <source>Random primes</source>
        <translation>Zufällige Primzahlen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>How many decimal digits the random primes have: 2 to 9.</source>
        <translation>Wie viele Dezimalstellen die zufälligen Primzahlen haben: 2 bis 9.</translation>
    </message>
    <message>
        <source>Digits of the random primes</source>
        <translation>Stellen der zufälligen Primzahlen</translation>
    </message>
    <message>
        <source> digits</source>
        <translation> Stellen</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Block length k: with Numbers checked, k symbols of the alphabet make one block, a number below n, and each block is encrypted as one number. 1: one number per symbol.</source>
        <translation>Blocklänge k: Mit „Zahlen“ angekreuzt bilden k Symbole des Alphabets einen Block, eine Zahl unter n, und jeder Block wird als eine Zahl verschlüsselt. 1: eine Zahl je Symbol.</translation>
    </message>
    <message>
        <source>Block length</source>
        <translation>Blocklänge</translation>
    </message>
    <message>
        <source>The alphabet of the blocks: Bytes (every byte, its code), A–Z (A = 0 … Z = 25), Space, A–Z (space = 0, A = 1 … Z = 26), or type the symbols of your own, in order.</source>
        <translation>Das Alphabet der Blöcke: Bytes (jedes Byte, sein Code), A–Z (A = 0 … Z = 25), Leerzeichen, A–Z (Leerzeichen = 0, A = 1 … Z = 26), oder gib eigene Symbole ein, der Reihe nach.</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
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
        <source>How the last block of k &gt;= 2 symbols is completed: textbook (a shorter last block filled with the alphabet&apos;s first symbol, which decrypting gives back; nothing added to a text that fills its blocks) or exact (a 1, then 0s, which decrypting takes off).</source>
        <translation>Wie der letzte Block aus k &gt;= 2 Symbolen vervollständigt wird: wie im Lehrbuch (ein kürzerer letzter Block wird mit dem ersten Symbol des Alphabets aufgefüllt, das beim Entschlüsseln zurückkommt; ein Text, der seine Blöcke füllt, bleibt, wie er ist) oder exakt (eine 1, dann 0en, die das Entschlüsseln wieder entfernt).</translation>
    </message>
    <message>
        <source>Block padding</source>
        <translation>Block-Padding</translation>
    </message>
    <message>
        <source>Textbook (fill with the first symbol)</source>
        <translation>Lehrbuch (mit dem ersten Symbol auffüllen)</translation>
    </message>
    <message>
        <source>Exact (1, then 0s)</source>
        <translation>Exakt (1, dann 0en)</translation>
    </message>
    <message>
        <source>How a block&apos;s symbols make its number: b-adic (digits in base the alphabet&apos;s size) or decimal pairs (each symbol two decimal digits, as textbooks write letters).</source>
        <translation>Wie die Symbole eines Blocks seine Zahl bilden: b-adisch (Ziffern zur Basis der Alphabetgröße) oder Dezimalpaare (jedes Symbol zwei Dezimalziffern, wie Lehrbücher Buchstaben schreiben).</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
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
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Austausch</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Attacks</source>
        <translation>Angriffe</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Real keys</source>
        <translation>Echte Schlüssel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the window, from its next start.</source>
        <translation>Die Sprache des Fensters, ab seinem nächsten Start.</translation>
    </message>
    <message>
        <source>The window will be in English from its next start. Until then everything stays as it is, your work included.</source>
        <translation>Ab dem nächsten Start ist das Fenster auf Deutsch. Bis dahin bleibt alles, wie es ist, auch deine Arbeit.</translation>
    </message>
    <message>
        <source>Type two primes p and q and press Generate: this pane then shows how n, φ and every key pair come about. Select a key, encrypt and decrypt, and it shows each computation step by step. Break plays the eavesdropper.</source>
        <translation>Gib zwei Primzahlen p und q ein und klicke auf Erzeugen: Dieser Bereich zeigt dann, wie n, φ und jedes Schlüsselpaar zustande kommen. Wähle einen Schlüssel, verschlüssele und entschlüssele, und er zeigt jede Rechnung Schritt für Schritt. Knacken spielt den Lauscher.</translation>
    </message>
</context>
<context>
    <name>TListBox</name>
    <message>
        <source>%1, row %2 of %3</source>
        <translation>%1, Zeile %2 von %3</translation>
    </message>
</context>
<context>
    <name>TMemo</name>
    <message>
        <source>Cannot open &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1 bytes, more than a memo holds (%2 bytes)</source>
        <translation>%1 Bytes, mehr als ein Textfeld fasst (%2 Bytes)</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>more bytes than a memo holds</source>
        <translation>mehr Bytes, als ein Textfeld fasst</translation>
    </message>
    <message>
        <source>Cannot save &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht speichern: %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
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
<context>
    <name>TWarningMark</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>TWorksheetDialog</name>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>One page for each name in the names file, with the student&apos;s numbers and the five tasks; the answer key, for the teacher only, in a PDF of its own, so that printing the sheets hands out no answers. A student gets the same numbers on this page by typing her name, the class code and the digits.</source>
        <translation>Eine Seite für jeden Namen der Namensdatei, mit den Zahlen der Schülerin oder des Schülers und den fünf Aufgaben; das Lösungsblatt, nur für die Lehrkraft, in einer eigenen PDF-Datei, damit das Drucken der Blätter keine Antworten verteilt. Schülerinnen und Schüler bekommen auf dieser Seite dieselben Zahlen, wenn sie ihren Namen, den Klassencode und die Stellen eingeben.</translation>
    </message>
    <message>
        <source>&amp;Names file:</source>
        <translation>&amp;Namensdatei:</translation>
    </message>
    <message>
        <source>The names in UTF-8: one a line, or CSV whose header names the name column (name,class); a name with a comma in double quotes.</source>
        <translation>Die Namen in UTF-8: einer je Zeile, oder CSV, dessen Kopfzeile die Namensspalte nennt (name,class); ein Name mit Komma in doppelten Anführungszeichen.</translation>
    </message>
    <message>
        <source>&amp;Digits of p and q:</source>
        <translation>&amp;Stellen von p und q:</translation>
    </message>
    <message>
        <source>Class code</source>
        <translation>Klassencode</translation>
    </message>
    <message>
        <source>Optional: a code of the class, so that its numbers differ from another class&apos;s. The students type it with their names.</source>
        <translation>Optional: ein Code der Klasse, damit sich ihre Zahlen von denen einer anderen Klasse unterscheiden. Die Schülerinnen und Schüler geben ihn mit ihrem Namen ein.</translation>
    </message>
    <message>
        <source>Class &amp;code:</source>
        <translation>Klassen&amp;code:</translation>
    </message>
    <message>
        <source>&amp;Worksheets (PDF):</source>
        <translation>&amp;Arbeitsblätter (PDF):</translation>
    </message>
    <message>
        <source>The students&apos; sheets, to print and hand out; no answers in them.</source>
        <translation>Die Blätter der Schülerinnen und Schüler, zum Drucken und Austeilen; ohne Antworten.</translation>
    </message>
    <message>
        <source>Save the worksheets</source>
        <translation>Die Arbeitsblätter speichern</translation>
    </message>
    <message>
        <source>Answer &amp;key (PDF):</source>
        <translation>&amp;Lösungsblatt (PDF):</translation>
    </message>
    <message>
        <source>The answer key, for the teacher only: every page of it says so.</source>
        <translation>Das Lösungsblatt, nur für die Lehrkraft: Jede seiner Seiten sagt das.</translation>
    </message>
    <message>
        <source>Save the answer key</source>
        <translation>Das Lösungsblatt speichern</translation>
    </message>
    <message>
        <source>&amp;Answer key (CSV):</source>
        <translation>Lösungsblatt (CS&amp;V):</translation>
    </message>
    <message>
        <source>Optional: the answer key as CSV as well, for a spreadsheet.</source>
        <translation>Optional: das Lösungsblatt auch als CSV, für eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>The paper the PDFs are printed on.</source>
        <translation>Das Papier, auf das die PDF-Dateien gedruckt werden.</translation>
    </message>
    <message>
        <source>&amp;Page size:</source>
        <translation>&amp;Papierformat:</translation>
    </message>
    <message>
        <source>&amp;Make</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Browse for the %1</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <source>Choose the file in a dialog.</source>
        <translation>Wähle die Datei in einem Dialog.</translation>
    </message>
    <message>
        <source>Names for the worksheets</source>
        <translation>Namen für die Arbeitsblätter</translation>
    </message>
    <message>
        <source>Text (*.txt);;All files (*)</source>
        <translation>Text (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Worksheets need a names file, a file for the worksheets and one for the answer key</source>
        <translation>Arbeitsblätter brauchen eine Namensdatei, eine Datei für die Arbeitsblätter und eine für das Lösungsblatt</translation>
    </message>
    <message numerus="yes">
        <source>%n worksheet(s) in %1; their answer key, for the teacher only, in %2.</source>
        <translation>
            <numerusform>%n Arbeitsblatt in %1; sein Lösungsblatt, nur für die Lehrkraft, in %2.</numerusform>
            <numerusform>%n Arbeitsblätter in %1; ihr Lösungsblatt, nur für die Lehrkraft, in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n worksheet(s) in %1; their answer key, for the teacher only, in %2; the key also in %3.</source>
        <translation>
            <numerusform>%n Arbeitsblatt in %1; sein Lösungsblatt, nur für die Lehrkraft, in %2; das Lösungsblatt auch in %3.</numerusform>
            <numerusform>%n Arbeitsblätter in %1; ihr Lösungsblatt, nur für die Lehrkraft, in %2; das Lösungsblatt auch in %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Worksheets cancelled: no file written.</source>
        <translation>Arbeitsblätter abgebrochen: keine Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>TeachingPane</name>
    <message>
        <source>Warning about p</source>
        <translation>Warnung zu p</translation>
    </message>
    <message>
        <source>Warning about q</source>
        <translation>Warnung zu q</translation>
    </message>
    <message>
        <source>Warning about Modul</source>
        <translation>Warnung zum Modul</translation>
    </message>
    <message>
        <source>Warning about the key lists</source>
        <translation>Warnung zu den Schlüssellisten</translation>
    </message>
    <message>
        <source>Warning about the Plain Text</source>
        <translation>Warnung zum Klartext</translation>
    </message>
    <message>
        <source>Warning about the Plain Numbers</source>
        <translation>Warnung zu den Klarzahlen</translation>
    </message>
    <message>
        <source>Warning about the number buttons</source>
        <translation>Warnung zu den Zahlen-Schaltflächen</translation>
    </message>
    <message>
        <source>Warning about the text buttons</source>
        <translation>Warnung zu den Text-Schaltflächen</translation>
    </message>
    <message>
        <source>Save explanation…</source>
        <translation>Erklärung speichern…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Save the explanation</source>
        <translation>Die Erklärung speichern</translation>
    </message>
    <message>
        <source>explanation</source>
        <translation>Erklärung</translation>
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
    <name>classroom/classcommand</name>
    <message>
        <source>Usage: rsa-demo class host [--name NAME] [--port P] [--code CODE] [--eve]
       rsa-demo class join URL --code CODE --name NAME [--modulus N --key E] [--eve]
       rsa-demo class find [--seconds S]

A class on the local network, as the window&apos;s Class page holds and joins it
(the protocol: docs/protocol.md).

host: hosts a class without a window, for a lab server. It prints
  &apos;url: ws://ADDRESS:PORT/class&apos; and &apos;code: CODE&apos; first, then one line for
  each thing that happens, announces the class on the network (never its
  code) and ends the class cleanly on Ctrl+C (SIGINT) or SIGTERM.
  --name NAME   the class&apos;s name (default &quot;Class&quot;)
  --port P      the port (default 45678; 0 takes a free one)
  --code CODE   the join code (default six characters drawn at random)
  --eve         Eve may listen from the start

join: joins the class at URL as a member and prints every frame the host
  sends as one JSON line on standard output; each JSON line read from
  standard input is sent to the host as a frame. After a lost connection
  it joins again by itself.
  --code CODE   the class&apos;s join code
  --name NAME   the member&apos;s name (1 to 40 characters)
  --modulus N, --key E   the member&apos;s public key
  --eve         join as Eve, who gets a copy of every message while the
                teacher lets her listen

find: lists the classes announced on the network for S seconds (default 3),
  one line each: NAME URL.

Exit status: host 0 when ended; join 0 when the class ended, 1 when the
join was refused or no class answered at URL; 2 on a usage error.
</source>
        <translation>Aufruf: rsa-demo class host [--name NAME] [--port P] [--code CODE] [--eve]
        rsa-demo class join URL --code CODE --name NAME [--modulus N --key E] [--eve]
        rsa-demo class find [--seconds S]

Eine Klasse im lokalen Netz, wie die Seite „Klasse“ des Fensters sie eröffnet
und ihr beitritt (das Protokoll: docs/protocol.md).

host: eröffnet eine Klasse ohne Fenster, für einen Server im Computerraum. Gibt
  zuerst &apos;url: ws://ADRESSE:PORT/class&apos; und &apos;code: CODE&apos; aus, dann eine Zeile
  für alles, was geschieht, kündigt die Klasse im Netz an (nie ihren Code) und
  beendet die Klasse sauber bei Strg+C (SIGINT) oder SIGTERM.
  --name NAME   der Name der Klasse (Vorgabe „Klasse“)
  --port P      der Port (Vorgabe 45678; 0 nimmt einen freien)
  --code CODE   der Beitrittscode (Vorgabe: sechs zufällig gezogene Zeichen)
  --eve         Eve darf von Anfang an mithören

join: tritt der Klasse unter URL als Mitglied bei und gibt jeden Frame des Hosts
  als eine JSON-Zeile auf der Standardausgabe aus; jede JSON-Zeile der
  Standardeingabe geht als Frame an den Host. Nach einer verlorenen Verbindung
  tritt es von selbst wieder bei.
  --code CODE   der Beitrittscode der Klasse
  --name NAME   der Name des Mitglieds (1 bis 40 Zeichen)
  --modulus N, --key E   der öffentliche Schlüssel des Mitglieds
  --eve         als Eve beitreten, die eine Kopie jeder Nachricht bekommt,
                solange die Lehrkraft sie mithören lässt

find: listet S Sekunden lang (Vorgabe 3) die im Netz angekündigten Klassen auf,
  eine Zeile je Klasse: NAME URL.

Exit-Status: host 0, wenn beendet; join 0, wenn die Klasse endete, 1, wenn der
Beitritt abgelehnt wurde oder unter URL keine Klasse antwortete; 2 bei einem
Aufruffehler.
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--name: %1</source>
        <translation>--name: %1</translation>
    </message>
    <message>
        <source>class %1 needs --%2</source>
        <translation>class %1 braucht --%2</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>--port takes 0 to 65535, not &apos;%1&apos;</source>
        <translation>--port nimmt 0 bis 65535, nicht „%1“</translation>
    </message>
    <message>
        <source>--code takes 1 to 32 characters</source>
        <translation>--code nimmt 1 bis 32 Zeichen</translation>
    </message>
    <message>
        <source>cannot host on port %1: %2</source>
        <translation>auf Port %1 lässt sich keine Klasse eröffnen: %2</translation>
    </message>
    <message>
        <source>class join needs URL</source>
        <translation>class join braucht URL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a ws:// address</source>
        <translation>„%1“ ist keine ws://-Adresse</translation>
    </message>
    <message>
        <source>--modulus and --key go together</source>
        <translation>--modulus und --key gehören zusammen</translation>
    </message>
    <message>
        <source>--modulus and --key take decimal numbers</source>
        <translation>--modulus und --key nehmen Dezimalzahlen</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>no class at %1: %2</source>
        <translation>keine Klasse unter %1: %2</translation>
    </message>
    <message>
        <source>the connection to the class is lost; joining again</source>
        <translation>die Verbindung zur Klasse ist verloren; der Beitritt wird wiederholt</translation>
    </message>
    <message>
        <source>--seconds takes a number above 0, up to 3600</source>
        <translation>--seconds nimmt eine Zahl über 0, bis 3600</translation>
    </message>
    <message>
        <source>cannot listen on UDP port %1</source>
        <translation>UDP-Port %1 lässt sich nicht abhören</translation>
    </message>
    <message>
        <source>class needs host, join or find</source>
        <translation>class braucht host, join oder find</translation>
    </message>
    <message>
        <source>Unknown class command &apos;%1&apos;: host, join or find</source>
        <translation>Unbekannter Befehl class „%1“: host, join oder find</translation>
    </message>
    <message>
        <source>Try &apos;rsa-demo class --help&apos; for more information.</source>
        <translation>Mehr dazu mit „rsa-demo class --help“.</translation>
    </message>
</context>
<context>
    <name>classroom/classhost</name>
    <message>
        <source>dropped a member that stopped reading (more than 1 MiB waiting)</source>
        <translation>ein Mitglied getrennt, das nicht mehr las (mehr als 1 MiB wartete)</translation>
    </message>
</context>
<context>
    <name>classroom/classstate</name>
    <message>
        <source>disconnected %1 after %2 bad frames</source>
        <translation>%1 getrennt nach %2 fehlerhaften Frames</translation>
    </message>
    <message>
        <source>%1&apos;s key is n = %2, e = %3</source>
        <translation>Schlüssel von %1: n = %2, e = %3</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 ist gegangen</translation>
    </message>
    <message>
        <source>refused %1 (%2): %3</source>
        <translation>%1 (%2) abgelehnt: %3</translation>
    </message>
    <message>
        <source>%1 is back</source>
        <translation>%1 ist zurück</translation>
    </message>
    <message>
        <source>%1 joined as Eve</source>
        <translation>%1 ist als Eve beigetreten</translation>
    </message>
    <message>
        <source>%1 joined</source>
        <translation>%1 ist beigetreten</translation>
    </message>
    <message>
        <source>message %1 (signed) from %2 to %3</source>
        <translation>Nachricht %1 (signiert) von %2 an %3</translation>
    </message>
    <message>
        <source>message %1 (cipher) from %2 to %3</source>
        <translation>Nachricht %1 (Geheimtext) von %2 an %3</translation>
    </message>
    <message>
        <source>%1 lost the connection</source>
        <translation>%1 hat die Verbindung verloren</translation>
    </message>
    <message>
        <source>Eve may listen</source>
        <translation>Eve darf mithören</translation>
    </message>
    <message>
        <source>Eve may not listen</source>
        <translation>Eve darf nicht mithören</translation>
    </message>
    <message>
        <source>%1 was removed</source>
        <translation>%1 wurde entfernt</translation>
    </message>
    <message>
        <source>the class has ended</source>
        <translation>die Klasse ist beendet</translation>
    </message>
</context>
<context>
    <name>classroom/reasons</name>
    <message>
        <source>this class speaks protocol version %1, not %2</source>
        <translation>diese Klasse spricht Protokollversion %1, nicht %2</translation>
    </message>
    <message>
        <source>too many wrong codes from this address: try again in a minute</source>
        <translation>zu viele falsche Codes von dieser Adresse: versuche es in einer Minute wieder</translation>
    </message>
    <message>
        <source>wrong class code</source>
        <translation>falscher Klassencode</translation>
    </message>
    <message>
        <source>the name &apos;%1&apos; is taken</source>
        <translation>der Name „%1“ ist schon vergeben</translation>
    </message>
    <message>
        <source>the class is full (%1 members)</source>
        <translation>die Klasse ist voll (%1 Mitglieder)</translation>
    </message>
    <message>
        <source>removed from the class by the teacher</source>
        <translation>von der Lehrkraft aus der Klasse entfernt</translation>
    </message>
    <message>
        <source>the seat was taken back</source>
        <translation>der Platz wurde zurückgenommen</translation>
    </message>
    <message>
        <source>disconnected after %1 frames that could not be taken</source>
        <translation>getrennt nach %1 Frames, die nicht angenommen werden konnten</translation>
    </message>
    <message>
        <source>this connection has joined already</source>
        <translation>diese Verbindung ist schon beigetreten</translation>
    </message>
    <message>
        <source>the first frame must be join</source>
        <translation>der erste Frame muss der Beitritt sein</translation>
    </message>
    <message>
        <source>no member is named &apos;%1&apos;</source>
        <translation>kein Mitglied heißt „%1“</translation>
    </message>
    <message>
        <source>a name must not be empty</source>
        <translation>ein Name darf nicht leer sein</translation>
    </message>
    <message>
        <source>a name must not hold control characters</source>
        <translation>ein Name darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>a name has at most %1 characters, this one %2</source>
        <translation>ein Name hat höchstens %1 Zeichen, dieser %2</translation>
    </message>
</context>
<context>
    <name>classroom/roster</name>
    <message numerus="yes">
        <source>%1 and %Ln others</source>
        <comment>the same modulus as these</comment>
        <translation>
            <numerusform>%1 und %Ln weiterer</numerusform>
            <numerusform>%1 und %Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %Ln others</source>
        <comment>the moduli of these</comment>
        <translation>
            <numerusform>%1 und %Ln weiteren</numerusform>
            <numerusform>%1 und %Ln weiteren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Has the same modulus as %1: each knows its primes, so each can work out the other&apos;s private key.</source>
        <translation>Hat denselben Modul wie %1: Beide kennen dessen Primzahlen, daher kann jeder den privaten Schlüssel des anderen ausrechnen.</translation>
    </message>
    <message>
        <source>Has the same modulus as %1: each knows its primes, so each can work out the others&apos; private keys.</source>
        <translation>Hat denselben Modul wie %1: Alle kennen dessen Primzahlen, daher kann jeder die privaten Schlüssel der anderen ausrechnen.</translation>
    </message>
    <message>
        <source>Shares the prime %1 with %2&apos;s modulus: one gcd breaks both keys (the common-factor attack finds it).</source>
        <translation>Hat die Primzahl %1 mit dem Modul von %2 gemeinsam: Ein ggT knackt beide Schlüssel (der Angriff „Gemeinsamer Faktor“ findet ihn).</translation>
    </message>
    <message>
        <source>Shares the prime %1 with the moduli of %2: one gcd breaks each pair (the common-factor attack finds them).</source>
        <translation>Hat die Primzahl %1 mit den Moduln von %2 gemeinsam: Ein ggT knackt jedes Paar (der Angriff „Gemeinsamer Faktor“ findet sie).</translation>
    </message>
    <message>
        <source>n = %1 is below 256: the bytes %1 to 255 do not come back after encryption.</source>
        <translation>n = %1 ist kleiner als 256: Die Bytes %1 bis 255 kommen nach der Verschlüsselung nicht zurück.</translation>
    </message>
    <message>
        <source>e = d = %1: the private exponent is the public one, so anyone decrypts.</source>
        <translation>e = d = %1: Der private Exponent ist der öffentliche, daher kann jeder entschlüsseln.</translation>
    </message>
</context>
<context>
    <name>cli/arguments</name>
    <message>
        <source>Option &apos;--%1&apos; given twice.</source>
        <translation>Option „--%1“ zweimal angegeben.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Option &apos;-%1&apos; given twice.</source>
        <translation>Option „-%1“ zweimal angegeben.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source> (A negative number goes after &quot;--&quot;.)</source>
        <translation> (Eine negative Zahl steht nach „--“.)</translation>
    </message>
    <message>
        <source>Try &apos;rsa-demo %1--help&apos; for more information.</source>
        <translation>Mehr dazu mit „rsa-demo %1--help“.</translation>
    </message>
</context>
<context>
    <name>cli/command</name>
    <message>
        <source>Usage: rsa-demo [options] COMMAND
Textbook RSA on small numbers. Without arguments, rsa-demo opens its window;
with a command, it works on the command line:
  keys P Q [--first K] [--count N]
      the key pairs of p and q as CSV: e,d
  encrypt --key E --modulus N [--numbers [--block K] [--alphabet A] [--base B]
          [--padding textbook|exact]] [IN [OUT]]
  decrypt --key D --modulus N [--numbers [--block K] [--alphabet A] [--base B]
          [--padding textbook|exact]] [IN [OUT]]
      each byte b of IN to b^E mod N (standard input and output when IN and
      OUT are left out or &quot;-&quot;), or each block of K symbols with --block
  sign --key D --modulus N [IN]
  verify --key E --modulus N --signature S [IN]
      the signature h^D mod N of IN (h: its SHA-256 hash mod N), and its check
  primes --digits D [--seed TEXT]
      two distinct primes of D digits, from a seed as on the Exercise page
  break --modulus N [--key E] [C ...]
      n factored into p and q, phi and d, and the numbers C decrypted
  attack common-factor FILE
      the keys of a class list (name,n,e) that share a prime, broken
  attack wiener --modulus N --key E
      a small d found from the public key alone
  genkey [--bits B] [--exponent E] [--out FILE]; pubkey [IN [OUT]]
      an RSA key of real size as PKCS#8 PEM, and its public key
  encrypt --pubkey FILE / decrypt --privkey FILE [--padding none|pkcs1|oaep]
  sign --privkey FILE / verify --pubkey FILE --signature SIG [--padding pkcs1|pss]
      raw bytes with real keys and padding, as openssl pkeyutl and dgst
  worksheet --names FILE [--digits D] [--seed TEXT] [--output OUT.pdf]
            [--key KEY.pdf] [--answers KEY.csv] [--page-size a4|letter]
      worksheets for a class as a PDF, the answer key as another
  class host [--name NAME] [--port P] [--code CODE] [--eve]
  class join URL --code CODE --name NAME [--modulus N --key E] [--eve]
      a class on the local network, hosted without a window, or joined by a
      scripted member (JSON lines in and out)
Exit status: 0 on success, 1 when the data or a file fails, 2 on a usage error.
&apos;rsa-demo COMMAND --help&apos; tells more about each command.

Options:
  -h, --help     Displays help on commandline options.
  -v, --version  Displays version information.

Arguments:
  command        keys, encrypt, decrypt, sign, verify, primes, break, attack,
                 worksheet or class.
</source>
        <translation>Aufruf: rsa-demo [Optionen] BEFEHL
Lehrbuch-RSA mit kleinen Zahlen. Ohne Argumente öffnet rsa-demo sein Fenster;
mit einem Befehl arbeitet es auf der Kommandozeile:
  keys P Q [--first K] [--count N]
      die Schlüsselpaare von p und q als CSV: e,d
  encrypt --key E --modulus N [--numbers [--block K] [--alphabet A] [--base B]
          [--padding textbook|exact]] [IN [OUT]]
  decrypt --key D --modulus N [--numbers [--block K] [--alphabet A] [--base B]
          [--padding textbook|exact]] [IN [OUT]]
      verschlüsselt jedes Byte b von IN zu b^E mod N (Standardeingabe und
      -ausgabe, wenn IN und OUT fehlen oder „-“ sind), mit --block jeden Block
      aus K Zeichen; decrypt entschlüsselt ebenso
  sign --key D --modulus N [IN]
  verify --key E --modulus N --signature S [IN]
      die Signatur h^D mod N von IN (h: ihr SHA-256-Hashwert mod N) und ihre
      Prüfung
  primes --digits D [--seed TEXT]
      zwei verschiedene Primzahlen mit D Ziffern, aus einem Startwert wie auf
      der Seite „Übung“
  break --modulus N [--key E] [C ...]
      n zerlegt in p und q, phi und d, und die Zahlen C entschlüsselt
  attack common-factor FILE
      die Schlüssel einer Klassenliste (name,n,e) mit gemeinsamer Primzahl,
      geknackt
  attack wiener --modulus N --key E
      ein kleines d, allein aus dem öffentlichen Schlüssel gefunden
  genkey [--bits B] [--exponent E] [--out FILE]; pubkey [IN [OUT]]
      ein RSA-Schlüssel echter Größe als PKCS#8-PEM und sein öffentlicher
      Schlüssel
  encrypt --pubkey FILE / decrypt --privkey FILE [--padding none|pkcs1|oaep]
  sign --privkey FILE / verify --pubkey FILE --signature SIG [--padding pkcs1|pss]
      rohe Bytes mit echten Schlüsseln und Padding, wie openssl pkeyutl und
      dgst
  worksheet --names FILE [--digits D] [--seed TEXT] [--output OUT.pdf]
            [--key KEY.pdf] [--answers KEY.csv] [--page-size a4|letter]
      Arbeitsblätter für eine Klasse als PDF, das Lösungsblatt als zweites
  class host [--name NAME] [--port P] [--code CODE] [--eve]
  class join URL --code CODE --name NAME [--modulus N --key E] [--eve]
      eine Klasse im lokalen Netz, ohne Fenster geleitet oder von einem
      Skript als Mitglied betreten (JSON-Zeilen hinein und heraus)
Rückgabewert: 0 bei Erfolg, 1 bei fehlerhaften Daten oder Dateien, 2 bei einem
Aufruffehler. „rsa-demo BEFEHL --help“ sagt mehr über jeden Befehl.

Optionen:
  -h, --help     Zeigt die Hilfe zu den Optionen.
  -v, --version  Zeigt die Version.

Argumente:
  command        keys, encrypt, decrypt, sign, verify, primes, break, attack,
                 worksheet oder class.
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo [options] keys P Q
Lists the key pairs of p and q as CSV on standard output: a header line e,d,
then one line per key pair, in the order of the public exponents e, each
with its private exponent d. It streams: any row is written at once and a
list of a billion rows takes no memory.

Options:
  -h, --help   Displays help on commandline options.
  --first &lt;K&gt;  Start at row K (from 1; default 1). Past the end: only the
               header.
  --count &lt;N&gt;  Write N rows at most (default: to the end).

Arguments:
  keys         List key pairs.
  P            The prime p, as the window&apos;s field reads it (a negative one
               after &quot;--&quot;).
  Q            The prime q.
</source>
        <translation>Aufruf: rsa-demo [Optionen] keys P Q
Listet die Schlüsselpaare von p und q als CSV auf der Standardausgabe: eine
Kopfzeile e,d, dann eine Zeile je Schlüsselpaar, in der Reihenfolge der
öffentlichen Exponenten e, jeder mit seinem privaten Exponenten d. Die Liste
wird fortlaufend ausgegeben: jede Zeile wird sofort geschrieben, und eine
Liste von einer Milliarde Zeilen braucht keinen Speicher.

Optionen:
  -h, --help   Zeigt die Hilfe zu den Optionen.
  --first &lt;K&gt;  Beginnt bei Zeile K (ab 1; Vorgabe 1). Hinter dem Ende: nur
               die Kopfzeile.
  --count &lt;N&gt;  Schreibt höchstens N Zeilen (Vorgabe: bis zum Ende).

Argumente:
  keys         Schlüsselpaare auflisten.
  P            Die Primzahl p, wie das Feld des Fensters sie liest (eine
               negative nach „--“).
  Q            Die Primzahl q.
</translation>
    </message>
    <message>
        <source>  --modulus &lt;N&gt;   The modulus N.
  --numbers       The cipher in the numbers form.
  --block &lt;K&gt;     Blocks of K symbols, each one number (numbers form only;
                  default 1).
  --alphabet &lt;A&gt;  The symbols of the blocks: Bytes (the default: every byte,
                  its code), A-Z (A = 0 ... Z = 25), &quot;Space, A-Z&quot; (space = 0,
                  A = 1 ... Z = 26), or the symbols typed, in their order.
  --base &lt;B&gt;      The base of a block&apos;s number: the alphabet&apos;s size (b-adic,
                  the default) or 100 (decimal pairs: each symbol two decimal
                  digits).
  --padding &lt;P&gt;   The padding of the last block with --block K &gt;= 2: textbook
                  (the default: a shorter last block filled with the symbol
                  of value 0) or exact (1, then 0s, taken off again).

Arguments:
</source>
        <translation>  --modulus &lt;N&gt;   Der Modul N.
  --numbers       Der Geheimtext in Zahlenform.
  --block &lt;K&gt;     Blöcke aus K Zeichen, jeder eine Zahl (nur in Zahlenform;
                  Vorgabe 1).
  --alphabet &lt;A&gt;  Die Zeichen der Blöcke: Bytes (die Vorgabe: jedes Byte mit
                  seinem Code), A-Z (A = 0 ... Z = 25), „Space, A-Z“
                  (Leerzeichen = 0, A = 1 ... Z = 26) oder die eingegebenen
                  Zeichen in ihrer Reihenfolge.
  --base &lt;B&gt;      Die Basis der Zahl eines Blocks: die Größe des Alphabets
                  (b-adisch, die Vorgabe) oder 100 (Dezimalpaare: jedes
                  Zeichen zwei Dezimalziffern).
  --padding &lt;P&gt;   Das Padding des letzten Blocks bei --block K &gt;= 2: textbook
                  (die Vorgabe: ein kürzerer letzter Block, aufgefüllt mit dem
                  Zeichen vom Wert 0) oder exact (1, dann Nullen, die wieder
                  abgenommen werden).

Argumente:
</translation>
    </message>
    <message>
        <source>  IN              The file to read (default or &quot;-&quot;: standard input).
  OUT             The file to write (default or &quot;-&quot;: standard output): a
                  regular file is replaced whole or not at all and keeps its
                  permissions; a device or FIFO is written directly.
</source>
        <translation>  IN              Die Datei zum Lesen (Vorgabe oder „-“: Standardeingabe).
  OUT             Die Datei zum Schreiben (Vorgabe oder „-“: Standardausgabe):
                  eine gewöhnliche Datei wird ganz oder gar nicht ersetzt und
                  behält ihre Rechte; ein Gerät oder FIFO wird direkt
                  beschrieben.
</translation>
    </message>
    <message>
        <source>Blocks (--block, --alphabet, --base, with --numbers): k symbols with values
v1 ... vk make the number v1*B^(k-1) + ... + vk, encrypted as one; each block
must be below N. With k &gt;= 2 a shorter last block is padded. Textbook (the
default): filled with the alphabet&apos;s symbol of value 0 (A of A-Z, the space
of &quot;Space, A-Z&quot;), which decrypting gives back; a text that fills its blocks
adds nothing. Exact (--padding exact): after the text&apos;s symbols one of value
1, then 0s up to k symbols (a whole block 1, 0, ..., 0 when the text fills
its blocks), which decrypting takes off again.
</source>
        <translation>Blöcke (--block, --alphabet, --base, mit --numbers): k Zeichen mit den Werten
v1 ... vk ergeben die Zahl v1*B^(k-1) + ... + vk, als eine verschlüsselt; jeder
Block muss unter N liegen. Bei k &gt;= 2 wird ein kürzerer letzter Block
aufgefüllt. Textbook (die Vorgabe): mit dem Zeichen vom Wert 0 des Alphabets
(A bei A-Z, das Leerzeichen bei „Space, A-Z“), das beim Entschlüsseln
zurückkommt; ein Text, der seine Blöcke füllt, bekommt nichts dazu. Exact
(--padding exact): nach den Zeichen des Textes eines vom Wert 1, dann Nullen
bis zu k Zeichen (ein ganzer Block 1, 0, ..., 0, wenn der Text seine Blöcke
füllt), die das Entschlüsseln wieder abnimmt.
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo [options] encrypt [IN [OUT]]
Encrypts the bytes of IN to OUT: each byte b becomes b^E mod N.
Bytes form (default): one byte per byte, the low 8 bits of the
value, so |N| must be 256 at most. Numbers form (--numbers): the
values in decimal, separated by blanks, a line feed at the end.
</source>
        <translation>Aufruf: rsa-demo [Optionen] encrypt [IN [OUT]]
Verschlüsselt die Bytes von IN nach OUT: jedes Byte b wird zu b^E mod N.
Byteform (Vorgabe): ein Byte je Byte, die unteren 8 Bit des Wertes,
also darf |N| höchstens 256 sein. Zahlenform (--numbers): die Werte
dezimal, durch Leerzeichen getrennt, am Ende ein Zeilenumbruch.
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo [options] decrypt [IN [OUT]]
Decrypts IN to the bytes of OUT: each cipher byte, or each number
with --numbers (separated by any white space), c becomes c^D mod N.
Bytes form: the low 8 bits, |N| 256 at most. Numbers form: each
number must decrypt to a byte, 0 to 255, or to a block.
</source>
        <translation>Aufruf: rsa-demo [Optionen] decrypt [IN [OUT]]
Entschlüsselt IN zu den Bytes von OUT: jedes Geheimbyte oder mit
--numbers jede Zahl (getrennt durch beliebigen Leerraum) c wird zu
c^D mod N. Byteform: die unteren 8 Bit, |N| höchstens 256. Zahlenform:
jede Zahl muss zu einem Byte (0 bis 255) oder einem Block entschlüsseln.
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help      Displays help on commandline options.
  --key &lt;E&gt;       The public exponent E.
</source>
        <translation>
Optionen:
  -h, --help      Zeigt die Hilfe zu den Optionen.
  --key &lt;E&gt;       Der öffentliche Exponent E.
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help      Displays help on commandline options.
  --key &lt;D&gt;       The private exponent D.
</source>
        <translation>
Optionen:
  -h, --help      Zeigt die Hilfe zu den Optionen.
  --key &lt;D&gt;       Der private Exponent D.
</translation>
    </message>
    <message>
        <source>  encrypt         Encrypt.
</source>
        <translation>  encrypt         Verschlüsseln.
</translation>
    </message>
    <message>
        <source>  decrypt         Decrypt.
</source>
        <translation>  decrypt         Entschlüsseln.
</translation>
    </message>
    <message>
        <source>The hash rule: h is the SHA-256 digest of IN&apos;s bytes, exactly as they are,
read as one big-endian number of 256 bits and reduced modulo N; the
signature is s = h^D mod N, and it verifies under (N, E) when s &lt; N and
s^E mod N = h. Textbook RSA: the hash is cut to the size of n, so anyone
can find another message with the same h, and with it the same signature.
</source>
        <translation>Die Hash-Regel: h ist der SHA-256-Hashwert der Bytes von IN, genau wie sie
sind, gelesen als eine Big-Endian-Zahl von 256 Bit und reduziert modulo N;
die Signatur ist s = h^D mod N, und sie ist unter (N, E) gültig, wenn s &lt; N
und s^E mod N = h. Lehrbuch-RSA: der Hashwert wird auf die Größe von n
gekürzt, also kann jeder eine andere Nachricht mit demselben h finden und
damit dieselbe Signatur.
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo [options] sign [IN]
Signs the bytes of IN with the private key (N, D) and prints the
signature s in decimal.
</source>
        <translation>Aufruf: rsa-demo [Optionen] sign [IN]
Signiert die Bytes von IN mit dem privaten Schlüssel (N, D) und gibt die
Signatur s dezimal aus.
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo [options] verify [IN]
Verifies the signature S of the bytes of IN under the public key (N, E):
prints &quot;valid&quot; and exits with 0 when it holds; otherwise exits with 1 and
names the two numbers compared, s^E mod N and h, on standard error.
</source>
        <translation>Aufruf: rsa-demo [Optionen] verify [IN]
Prüft die Signatur S der Bytes von IN mit dem öffentlichen Schlüssel (N, E):
gibt „valid“ aus und endet mit 0, wenn sie gültig ist; sonst endet es mit 1
und nennt die beiden verglichenen Zahlen, s^E mod N und h, auf der
Standardfehlerausgabe.
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help        Displays help on commandline options.
  --key &lt;D&gt;         The private exponent D.
  --modulus &lt;N&gt;     The modulus N (1 or more).

Arguments:
  sign              Sign.
  IN                The file to sign (default or &quot;-&quot;: standard input).
</source>
        <translation>
Optionen:
  -h, --help        Zeigt die Hilfe zu den Optionen.
  --key &lt;D&gt;         Der private Exponent D.
  --modulus &lt;N&gt;     Der Modul N (1 oder mehr).

Argumente:
  sign              Signieren.
  IN                Die zu signierende Datei (Vorgabe oder „-“:
                    Standardeingabe).
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help        Displays help on commandline options.
  --key &lt;E&gt;         The public exponent E.
  --modulus &lt;N&gt;     The modulus N (1 or more).
  --signature &lt;S&gt;   The signature s.

Arguments:
  verify            Verify.
  IN                The signed file (default or &quot;-&quot;: standard input).
</source>
        <translation>
Optionen:
  -h, --help        Zeigt die Hilfe zu den Optionen.
  --key &lt;E&gt;         Der öffentliche Exponent E.
  --modulus &lt;N&gt;     Der Modul N (1 oder mehr).
  --signature &lt;S&gt;   Die Signatur s.

Argumente:
  verify            Prüfen.
  IN                Die signierte Datei (Vorgabe oder „-“: Standardeingabe).
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo [options] primes --digits D [--seed TEXT]
Prints two distinct primes p and q of D decimal digits: &quot;P Q&quot;, a blank
between, and a line feed. With --seed, the same two on every machine: those
the Exercise page gives for the name TEXT (the class code and name as
CODE/NAME, the seed of &apos;rsa-demo worksheet --seed CODE&apos; for NAME), drawn
from a counter-mode stream over SHA-256 of TEXT in its one form, as the
window and the worksheets take it: Unicode NFC, blanks trimmed and runs of
blanks made one, the code (before the last &apos;/&apos;) case-folded. With 2 or 3
digits p and q are drawn again until p * q &lt; 100000, as for an exercise by
hand. Without --seed, random primes.

Options:
  -h, --help     Displays help on commandline options.
  --digits &lt;D&gt;   The decimal digits of p and q, 2 to 9.
  --seed &lt;TEXT&gt;  The seed text.

Arguments:
  primes         Draw two primes.
</source>
        <translation>Aufruf: rsa-demo [Optionen] primes --digits D [--seed TEXT]
Gibt zwei verschiedene Primzahlen p und q mit D Dezimalziffern aus: „P Q“,
dazwischen ein Leerzeichen, und einen Zeilenumbruch. Mit --seed auf jedem
Rechner dieselben zwei: die, welche die Seite „Übung“ für den Namen TEXT
gibt (Klassencode und Name als CODE/NAME, der Startwert von
„rsa-demo worksheet --seed CODE“ für NAME), gezogen aus einem Strom im
Zählermodus über SHA-256 von TEXT in seiner einen Form, wie Fenster und
Arbeitsblätter ihn nehmen: Unicode NFC, Leerzeichen am Rand entfernt und
Folgen von Leerzeichen zu einem gemacht, der Code (vor dem letzten „/“) ohne
Groß- und Kleinschreibung. Mit 2 oder 3 Ziffern werden p und q neu gezogen,
bis p * q &lt; 100000, wie für eine Übung von Hand. Ohne --seed zufällige
Primzahlen.

Optionen:
  -h, --help     Zeigt die Hilfe zu den Optionen.
  --digits &lt;D&gt;   Die Dezimalziffern von p und q, 2 bis 9.
  --seed &lt;TEXT&gt;  Der Text des Startwerts.

Argumente:
  primes         Zwei Primzahlen ziehen.
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo [options] break --modulus N [--key E] [C ...]
Breaks the public key (N, E) as an eavesdropper would: factors |N| into two
distinct primes and prints the lines
  p: P      the smaller prime
  q: Q      the larger
  phi: F    (p - 1)(q - 1)
  d: D      E&apos;s inverse modulo phi (with --key)
  plain: M  each cipher number C decrypted, M = C^D mod N, blank separated
            (with --key and cipher numbers)
Exits with 1 and the reason when N is no product of two distinct primes
(a prime, a prime power, three primes or more), or when E has no inverse
modulo phi (then after the lines p, q and phi).

Options:
  -h, --help     Displays help on commandline options.
  --modulus &lt;N&gt;  The modulus N.
  --key &lt;E&gt;      The public exponent E.

Arguments:
  break          Break the key.
  C              Cipher numbers to decrypt (negative ones after &quot;--&quot;).
</source>
        <translation>Aufruf: rsa-demo [Optionen] break --modulus N [--key E] [C ...]
Knackt den öffentlichen Schlüssel (N, E), wie ein Lauscher es täte: zerlegt
|N| in zwei verschiedene Primzahlen und gibt die Zeilen aus
  p: P      die kleinere Primzahl
  q: Q      die größere
  phi: F    (p - 1)(q - 1)
  d: D      das Inverse von E modulo phi (mit --key)
  plain: M  jede Geheimzahl C entschlüsselt, M = C^D mod N, durch Leerzeichen
            getrennt (mit --key und Geheimzahlen)
Endet mit 1 und dem Grund, wenn N kein Produkt zweier verschiedener Primzahlen
ist (eine Primzahl, eine Primzahlpotenz, drei Primzahlen oder mehr) oder
wenn E kein Inverses modulo phi hat (dann nach den Zeilen p, q und phi).

Optionen:
  -h, --help     Zeigt die Hilfe zu den Optionen.
  --modulus &lt;N&gt;  Der Modul N.
  --key &lt;E&gt;      Der öffentliche Exponent E.

Argumente:
  break          Den Schlüssel knacken.
  C              Zu entschlüsselnde Geheimzahlen (negative nach „--“).
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo [options] attack common-factor FILE
       rsa-demo [options] attack wiener --modulus N --key E
common-factor: reads the class list FILE (&quot;-&quot;: standard input), a CSV file
of public keys name,n,e as the window&apos;s Exchange page reads it, finds by
batch GCD every key whose modulus shares a prime with another&apos;s, and prints
CSV: a header name,p,q,d, then one line per broken key (d empty when e has
no inverse). Rows that do not read are named on standard error with their
line number and left out.
wiener: Wiener&apos;s attack on a small private exponent: the continued fraction
of E/N gives d when d &lt; n^(1/4)/3 and q &lt; p &lt; 2q; prints the lines d: D,
p: P and q: Q, or exits with 1 and the reason when it does not apply.

Options:
  -h, --help     Displays help on commandline options.
  --modulus &lt;N&gt;  The modulus N (wiener).
  --key &lt;E&gt;      The public exponent E (wiener).

Arguments:
  attack         Attack keys.
  ATTACK         common-factor or wiener.
  FILE           The class list (common-factor).
</source>
        <translation>Aufruf: rsa-demo [Optionen] attack common-factor FILE
        rsa-demo [Optionen] attack wiener --modulus N --key E
common-factor: liest die Klassenliste FILE („-“: Standardeingabe), eine
CSV-Datei öffentlicher Schlüssel name,n,e, wie die Seite „Austausch“ des
Fensters sie liest, findet per Batch-ggT jeden Schlüssel, dessen Modul eine
Primzahl mit einem anderen teilt, und gibt CSV aus: eine Kopfzeile name,p,q,d,
dann eine Zeile je geknacktem Schlüssel (d leer, wenn e kein Inverses hat).
Zeilen, die sich nicht lesen lassen, werden auf der Standardfehlerausgabe mit
ihrer Zeilennummer genannt und ausgelassen.
wiener: der Wiener-Angriff auf einen kleinen privaten Exponenten: der
Kettenbruch von E/N ergibt d, wenn d &lt; n^(1/4)/3 und q &lt; p &lt; 2q; gibt die
Zeilen d: D, p: P und q: Q aus oder endet mit 1 und dem Grund, wenn er nicht
greift.

Optionen:
  -h, --help     Zeigt die Hilfe zu den Optionen.
  --modulus &lt;N&gt;  Der Modul N (wiener).
  --key &lt;E&gt;      Der öffentliche Exponent E (wiener).

Argumente:
  attack         Schlüssel angreifen.
  ATTACK         common-factor oder wiener.
  FILE           Die Klassenliste (common-factor).
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 needs --%2</source>
        <translation>%1 braucht --%2</translation>
    </message>
    <message>
        <source>No command given</source>
        <translation>Kein Befehl angegeben</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;</source>
        <translation>Unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>keys needs P and Q</source>
        <translation>keys braucht P und Q</translation>
    </message>
    <message>
        <source>--first must be 1 or more</source>
        <translation>--first muss 1 oder mehr sein</translation>
    </message>
    <message>
        <source>--count must be 0 or more</source>
        <translation>--count muss 0 oder mehr sein</translation>
    </message>
    <message>
        <source>--padding is textbook or exact, not &apos;%1&apos;</source>
        <translation>--padding ist textbook oder exact, nicht „%1“</translation>
    </message>
    <message>
        <source>--block, --alphabet and --base are for the numbers form: add --numbers</source>
        <translation>--block, --alphabet und --base gelten für die Zahlenform: ergänze --numbers</translation>
    </message>
    <message>
        <source>--padding is for the numbers form in blocks: add --numbers</source>
        <translation>--padding gilt für die Zahlenform in Blöcken: ergänze --numbers</translation>
    </message>
    <message>
        <source>--digits takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>--digits nimmt eine Zahl von %1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>break needs --key to decrypt the cipher numbers</source>
        <translation>break braucht --key, um die Geheimzahlen zu entschlüsseln</translation>
    </message>
    <message>
        <source>attack needs common-factor FILE or wiener</source>
        <translation>attack braucht common-factor FILE oder wiener</translation>
    </message>
    <message>
        <source>attack common-factor takes no --modulus or --key: the keys come from FILE</source>
        <translation>attack common-factor nimmt kein --modulus oder --key: die Schlüssel kommen aus FILE</translation>
    </message>
    <message>
        <source>attack common-factor needs FILE</source>
        <translation>attack common-factor braucht FILE</translation>
    </message>
    <message>
        <source>Unknown attack &apos;%1&apos;: common-factor or wiener</source>
        <translation>Unbekannter Angriff „%1“: common-factor oder wiener</translation>
    </message>
</context>
<context>
    <name>cli/commandline</name>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1. Use --numbers to encrypt and decrypt with this modulus</source>
        <translation>%1. Nimm --numbers, um mit diesem Modul zu verschlüsseln und zu entschlüsseln</translation>
    </message>
</context>
<context>
    <name>cli/files</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1: input file is output file</source>
        <translation>%1: Eingabedatei ist Ausgabedatei</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Standardausgabe lässt sich nicht schreiben: %1</translation>
    </message>
</context>
<context>
    <name>cli/keylist</name>
    <message>
        <source>%1 is not prime</source>
        <translation>%1 ist keine Primzahl</translation>
    </message>
    <message>
        <source>%1 is not prime (%1 = %2)</source>
        <translation>%1 ist keine Primzahl (%1 = %2)</translation>
    </message>
    <message>
        <source>p = q = %1</source>
        <translation>p = q = %1</translation>
    </message>
    <message>
        <source>%1; RSA needs two distinct primes</source>
        <translation>%1; RSA braucht zwei verschiedene Primzahlen</translation>
    </message>
</context>
<context>
    <name>cli/numbercommands</name>
    <message>
        <source>n = %1 has no prime factors: there is no key to break</source>
        <translation>n = %1 hat keine Primfaktoren: es gibt keinen Schlüssel zu knacken</translation>
    </message>
    <message>
        <source>n = %1 is prime, no product of two primes: phi = %2 and d follow without factoring</source>
        <translation>n = %1 ist eine Primzahl, kein Produkt zweier Primzahlen: phi = %2 und d folgen ohne Zerlegung</translation>
    </message>
    <message>
        <source>n = %1 = %2 is not the product of two distinct primes</source>
        <translation>n = %1 = %2 ist nicht das Produkt zweier verschiedener Primzahlen</translation>
    </message>
    <message>
        <source>The key (n = %1, d = %2) cannot sign: a signature is a number modulo n &gt;= 1 and d is 0 or more</source>
        <translation>Der Schlüssel (n = %1, d = %2) kann nicht signieren: eine Signatur ist eine Zahl modulo n &gt;= 1, und d ist 0 oder mehr</translation>
    </message>
    <message>
        <source>n = %1 is no modulus: a signature is checked modulo n &gt;= 1</source>
        <translation>n = %1 ist kein Modul: eine Signatur wird modulo n &gt;= 1 geprüft</translation>
    </message>
    <message>
        <source>e = %1 is negative: no signature is checked with it</source>
        <translation>e = %1 ist negativ: damit wird keine Signatur geprüft</translation>
    </message>
    <message>
        <source>not valid: s = %1 is negative, and a signature is a number from 0 to n - 1 (the message&apos;s h = %2)</source>
        <translation>nicht gültig: s = %1 ist negativ, und eine Signatur ist eine Zahl von 0 bis n - 1 (h der Nachricht = %2)</translation>
    </message>
    <message>
        <source>not valid: s = %1 is not below n = %2, and a signature is a number from 0 to n - 1 (s^e mod n = %3, h = %4)</source>
        <translation>nicht gültig: s = %1 liegt nicht unter n = %2, und eine Signatur ist eine Zahl von 0 bis n - 1 (s^e mod n = %3, h = %4)</translation>
    </message>
    <message>
        <source>not valid: s^e mod n = %1, but the message&apos;s hash is h = %2</source>
        <translation>nicht gültig: s^e mod n = %1, aber der Hashwert der Nachricht ist h = %2</translation>
    </message>
    <message>
        <source>e = %1 has no inverse modulo phi = %2 (their gcd is %3): there is no d</source>
        <translation>e = %1 hat kein Inverses modulo phi = %2 (ihr ggT ist %3): es gibt kein d</translation>
    </message>
    <message>
        <source>%1: %2 (left out)</source>
        <translation>%1: %2 (ausgelassen)</translation>
    </message>
    <message>
        <source>%1: line %2, %3: n = %4 is no modulus (left out)</source>
        <translation>%1: Zeile %2, %3: n = %4 ist kein Modul (ausgelassen)</translation>
    </message>
    <message>
        <source>%1: line %2, %3: n = %4 occurs again in the list and shares no prime with another modulus: no gcd splits it</source>
        <translation>%1: Zeile %2, %3: n = %4 kommt in der Liste erneut vor und teilt keine Primzahl mit einem anderen Modul: kein ggT zerlegt ihn</translation>
    </message>
    <message>
        <source>%1: line %2, %3: n = %4 is prime or divides another modulus: no gcd splits it</source>
        <translation>%1: Zeile %2, %3: n = %4 ist eine Primzahl oder teilt einen anderen Modul: kein ggT zerlegt ihn</translation>
    </message>
    <message>
        <source>%1: line %2, %3: n = %4 = %5 is not a product of two primes (left out)</source>
        <translation>%1: Zeile %2, %3: n = %4 = %5 ist kein Produkt zweier Primzahlen (ausgelassen)</translation>
    </message>
    <message>
        <source>n = %1 is below 6: no product of two distinct primes to factor</source>
        <translation>n = %1 liegt unter 6: kein Produkt zweier verschiedener Primzahlen zu zerlegen</translation>
    </message>
    <message>
        <source>e = %1 is not between 2 and n - 1 = %2, where the exponents of a key lie</source>
        <translation>e = %1 liegt nicht zwischen 2 und n - 1 = %2, wo die Exponenten eines Schlüssels liegen</translation>
    </message>
    <message numerus="yes">
        <source>none of the %n convergents of e/n factors n = %1: d is above n^(1/4)/3 (above %2 here), or the primes of n are far apart in size, or (n, e) is no RSA key</source>
        <translation>
            <numerusform>der %n Näherungsbruch von e/n zerlegt n = %1 nicht: d liegt über n^(1/4)/3 (hier über %2), oder die Primzahlen von n sind sehr verschieden groß, oder (n, e) ist kein RSA-Schlüssel</numerusform>
            <numerusform>keiner der %n Näherungsbrüche von e/n zerlegt n = %1: d liegt über n^(1/4)/3 (hier über %2), oder die Primzahlen von n sind sehr verschieden groß, oder (n, e) ist kein RSA-Schlüssel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli/realkeys</name>
    <message>
        <source>Usage: rsa-demo genkey [--bits B] [--exponent E] [--out FILE]
Makes an RSA key of B bits (512, 1024, 2048, 3072 or 4096; default 2048)
from two random primes of B/2 bits each (the system&apos;s random source, Miller-
Rabin with the rounds FIPS 186-5 gives), e = E (odd, default 65537), and
d = e^-1 mod lcm(p - 1, q - 1), and writes it as a PKCS#8 PEM private key
(mode 0600), as &apos;openssl genpkey&apos; does. A key made by a teaching tool is for
learning: this one is not constant-time and guards against no side channel.

Options:
  -h, --help        Displays this help.
  --bits &lt;B&gt;        The size of n in bits.
  --exponent &lt;E&gt;    The public exponent, in decimal.
  --out &lt;FILE&gt;      The file (default: standard output).
</source>
        <translation>Aufruf: rsa-demo genkey [--bits B] [--exponent E] [--out FILE]
Erzeugt einen RSA-Schlüssel mit B Bit (512, 1024, 2048, 3072 oder 4096;
Vorgabe 2048) aus zwei zufälligen Primzahlen mit je B/2 Bit (aus der
Zufallsquelle des Systems, Miller-Rabin mit den Runden, die FIPS 186-5
vorgibt), e = E (ungerade, Vorgabe 65537) und d = e^-1 mod kgV(p - 1, q - 1),
und schreibt ihn als privaten Schlüssel in PKCS#8-PEM (Modus 0600), wie
„openssl genpkey“. Ein Schlüssel aus einem Lehrprogramm ist zum Lernen da:
dieser hier arbeitet nicht in konstanter Zeit und schützt vor keinem
Seitenkanal.

Optionen:
  -h, --help        Zeigt diese Hilfe.
  --bits &lt;B&gt;        Die Größe von n in Bit.
  --exponent &lt;E&gt;    Der öffentliche Exponent, dezimal.
  --out &lt;FILE&gt;      Die Datei (Vorgabe: Standardausgabe).
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo pubkey [IN [OUT]]
Writes the public key of a PEM key (PKCS#8 or PKCS#1 private key, or a public
key) as SubjectPublicKeyInfo PEM, as &apos;openssl pkey -pubout&apos; does.
</source>
        <translation>Aufruf: rsa-demo pubkey [IN [OUT]]
Schreibt den öffentlichen Schlüssel eines PEM-Schlüssels (privater Schlüssel
in PKCS#8 oder PKCS#1 oder ein öffentlicher Schlüssel) als
SubjectPublicKeyInfo-PEM, wie „openssl pkey -pubout“.
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo encrypt --pubkey FILE [--padding none|pkcs1|oaep] [IN [OUT]]
       rsa-demo decrypt --privkey FILE [--padding none|pkcs1|oaep] [IN [OUT]]
Encrypts the bytes of IN with a PEM public key into one block of k bytes (k:
the size of n), or decrypts such a block, as &apos;openssl pkeyutl&apos; does:
  oaep   OAEP with SHA-256 and MGF1-SHA-256, the empty label (the default);
         IN takes at most k - 66 bytes
  pkcs1  PKCS#1 v1.5 (00 02 PS 00 M); at most k - 11 bytes
  none   textbook RSA: IN as one number below n, at most k bytes
A block whose padding does not check says &quot;the padding is wrong&quot; and nothing
more: a program that said which check failed would help an attacker.
</source>
        <translation>Aufruf: rsa-demo encrypt --pubkey FILE [--padding none|pkcs1|oaep] [IN [OUT]]
        rsa-demo decrypt --privkey FILE [--padding none|pkcs1|oaep] [IN [OUT]]
Verschlüsselt die Bytes von IN mit einem öffentlichen PEM-Schlüssel zu einem
Block aus k Bytes (k: die Größe von n) oder entschlüsselt einen solchen
Block, wie „openssl pkeyutl“:
  oaep   OAEP mit SHA-256 und MGF1-SHA-256, leeres Label (die Vorgabe);
         IN fasst höchstens k - 66 Bytes
  pkcs1  PKCS#1 v1.5 (00 02 PS 00 M); höchstens k - 11 Bytes
  none   Lehrbuch-RSA: IN als eine Zahl unter n, höchstens k Bytes
Ein Block, dessen Padding die Prüfung nicht besteht, meldet „das Padding ist
falsch“ und nicht mehr: ein Programm, das sagte, welche Prüfung fehlschlug,
hülfe einem Angreifer.
</translation>
    </message>
    <message>
        <source>Usage: rsa-demo sign --privkey FILE [--padding pkcs1|pss] [IN [OUT]]
       rsa-demo verify --pubkey FILE [--padding pkcs1|pss] --signature FILE [IN]
Signs the SHA-256 digest of IN, or verifies a signature of it, as
&apos;openssl dgst -sha256 -sign&apos; and &apos;-verify&apos; do:
  pss    PSS with MGF1-SHA-256 and a salt of 32 bytes (the default)
  pkcs1  PKCS#1 v1.5
verify prints &apos;valid&apos; and exits 0, or &apos;not valid&apos; and exits 1.
</source>
        <translation>Aufruf: rsa-demo sign --privkey FILE [--padding pkcs1|pss] [IN [OUT]]
        rsa-demo verify --pubkey FILE [--padding pkcs1|pss] --signature FILE [IN]
Signiert den SHA-256-Hashwert von IN oder prüft eine Signatur davon, wie
„openssl dgst -sha256 -sign“ und „-verify“:
  pss    PSS mit MGF1-SHA-256 und einem Salt von 32 Bytes (die Vorgabe)
  pkcs1  PKCS#1 v1.5
verify gibt „valid“ aus und endet mit 0 oder „not valid“ und endet mit 1.
</translation>
    </message>
    <message>
        <source>a public key: this needs a private key</source>
        <translation>ein öffentlicher Schlüssel: hier ist ein privater Schlüssel nötig</translation>
    </message>
    <message>
        <source>--padding takes pss or pkcs1 for signatures, not &apos;%1&apos;</source>
        <translation>--padding nimmt für Signaturen pss oder pkcs1, nicht „%1“</translation>
    </message>
    <message>
        <source>--padding takes oaep, pkcs1 or none, not &apos;%1&apos;</source>
        <translation>--padding nimmt oaep, pkcs1 oder none, nicht „%1“</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--bits takes 512, 1024, 2048, 3072 or 4096, not &apos;%1&apos;</source>
        <translation>--bits nimmt 512, 1024, 2048, 3072 oder 4096, nicht „%1“</translation>
    </message>
    <message>
        <source>--exponent takes an odd decimal number, not &apos;%1&apos;</source>
        <translation>--exponent nimmt eine ungerade Dezimalzahl, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 with real keys needs --%2</source>
        <translation>%1 mit echten Schlüsseln braucht --%2</translation>
    </message>
    <message>
        <source>the message has %1 bytes; this key takes at most %2</source>
        <translation>die Nachricht hat %1 Bytes; dieser Schlüssel fasst höchstens %2</translation>
    </message>
    <message>
        <source>%1: as a number it is not below n</source>
        <translation>%1: als Zahl liegt sie nicht unter n</translation>
    </message>
    <message>
        <source>%1: a cipher of this key has %2 bytes, not %3</source>
        <translation>%1: ein Geheimtext dieses Schlüssels hat %2 Bytes, nicht %3</translation>
    </message>
    <message>
        <source>%1: the cipher is not below n</source>
        <translation>%1: der Geheimtext liegt nicht unter n</translation>
    </message>
    <message>
        <source>verify with real keys needs --signature FILE</source>
        <translation>verify mit echten Schlüsseln braucht --signature FILE</translation>
    </message>
</context>
<context>
    <name>cli/window</name>
    <message>
        <source>cannot find its own program file (/proc/self/exe): %1</source>
        <translation>die eigene Programmdatei (/proc/self/exe) ist nicht zu finden: %1</translation>
    </message>
    <message>
        <source>cannot find the window program %1, neither in %2 nor in %2/../libexec/rsa-demo; reinstall rsa-demo, or give it a command (see &apos;rsa-demo --help&apos;)</source>
        <translation>das Fensterprogramm %1 ist weder in %2 noch in %2/../libexec/rsa-demo zu finden; installiere rsa-demo neu oder gib ihm einen Befehl (siehe „rsa-demo --help“)</translation>
    </message>
    <message>
        <source>cannot run &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht starten: %2</translation>
    </message>
</context>
<context>
    <name>controls/failure</name>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>explain/attacks/broadcast</name>
    <message>
        <source>receiver %1: n = %2 is below 2, no modulus for a message.</source>
        <translation>Empfänger %1: n = %2 ist kleiner als 2, kein Modul für eine Nachricht.</translation>
    </message>
    <message>
        <source>receiver %1: c = %2 is not below its n = %3, so no encryption modulo n gives it.</source>
        <translation>Empfänger %1: c = %2 ist nicht kleiner als sein n = %3, daher liefert keine Verschlüsselung modulo n diese Zahl.</translation>
    </message>
    <message>
        <source>receivers %1 and %2 have the same modulus n = %3: their ciphers give one congruence, not two, and the attack needs three different moduli.</source>
        <translation>Die Empfänger %1 und %2 haben denselben Modul n = %3: Ihre Geheimtexte ergeben eine Kongruenz statt zwei, und der Angriff braucht drei verschiedene Moduln.</translation>
    </message>
    <message>
        <source>receivers %1 and %2: %3 divides %4 (%4 = %3 · %5), so the moduli are not coprime and the Chinese remainder theorem cannot join them; they are no moduli of distinct primes either.</source>
        <translation>Empfänger %1 und %2: %3 teilt %4 (%4 = %3 · %5), daher sind die Moduln nicht teilerfremd, und der chinesische Restsatz kann sie nicht verbinden; Moduln aus verschiedenen Primzahlen sind es auch nicht.</translation>
    </message>
    <message>
        <source>%1 = %2: receivers %3 and %4 share the factor %2, so the Chinese remainder theorem cannot join their ciphers, but that factor breaks both keys: %5 = %2 · %6 and %7 = %2 · %8.</source>
        <translation>%1 = %2: Die Empfänger %3 und %4 haben den Faktor %2 gemeinsam, daher kann der chinesische Restsatz ihre Geheimtexte nicht verbinden, doch dieser Faktor knackt beide Schlüssel: %5 = %2 · %6 und %7 = %2 · %8.</translation>
    </message>
    <message>
        <source>C = %1 is no cube (its cube root lies between %2 and %3), so the three ciphers are not one message encrypted with e = 3 for these moduli.</source>
        <translation>C = %1 ist keine Kubikzahl (ihre Kubikwurzel liegt zwischen %2 und %3), daher sind die drei Geheimtexte nicht eine einzige, mit e = 3 für diese Moduln verschlüsselte Nachricht.</translation>
    </message>
    <message>
        <source>Broadcast: one message, e = 3, three receivers</source>
        <translation>Broadcast: eine Nachricht, e = 3, drei Empfänger</translation>
    </message>
    <message>
        <source>Alice sends the same message m to three receivers, each with the public exponent 3 and a modulus of their own; Eve intercepts the three ciphers c = %1 mod n. She needs no private key: the Chinese remainder theorem joins the three congruences into one number C below n₁·n₂·n₃ that leaves the remainders c₁, c₂ and c₃. Since m is below every modulus, %1 is below n₁·n₂·n₃ too, so C is %1 exactly, and its ordinary cube root is m.</source>
        <translation>Alice sendet dieselbe Nachricht m an drei Empfänger, jeder mit dem öffentlichen Exponenten 3 und einem eigenen Modul; Eve fängt die drei Geheimtexte c = %1 mod n ab. Sie braucht keinen privaten Schlüssel: Der chinesische Restsatz verbindet die drei Kongruenzen zu einer Zahl C unter n₁·n₂·n₃, die die Reste c₁, c₂ und c₃ lässt. Da m kleiner als jeder Modul ist, ist auch %1 kleiner als n₁·n₂·n₃, daher ist C genau %1, und seine gewöhnliche Kubikwurzel ist m.</translation>
    </message>
    <message>
        <source>receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>1. The moduli share no prime</source>
        <translation>1. Die Moduln haben keine gemeinsame Primzahl</translation>
    </message>
    <message>
        <source>With both primes of each modulus Eve computes φ and d as the owners did (see Common factor): a shared prime is worse than the broadcast itself.</source>
        <translation>Mit beiden Primzahlen jedes Moduls berechnet Eve φ und d wie die Besitzer (siehe „Gemeinsamer Faktor“): Eine gemeinsame Primzahl ist schlimmer als der Broadcast selbst.</translation>
    </message>
    <message>
        <source>2. The Chinese remainder theorem</source>
        <translation>2. Der chinesische Restsatz</translation>
    </message>
    <message>
        <source>With N = n₁·n₂·n₃, Nᵢ = N / nᵢ and yᵢ the inverse of Nᵢ modulo nᵢ, the number C = c₁·N₁·y₁ + c₂·N₂·y₂ + c₃·N₃·y₃ mod N leaves the remainder cᵢ modulo each nᵢ: the term cᵢ·Nᵢ·yᵢ leaves cᵢ modulo nᵢ (Nᵢ·yᵢ leaves 1) and 0 modulo the other two moduli (Nᵢ is a multiple of them). C is the only such number below N.</source>
        <translation>Mit N = n₁·n₂·n₃, Nᵢ = N / nᵢ und yᵢ dem Inversen von Nᵢ modulo nᵢ lässt die Zahl C = c₁·N₁·y₁ + c₂·N₂·y₂ + c₃·N₃·y₃ mod N modulo jedem nᵢ den Rest cᵢ: Der Summand cᵢ·Nᵢ·yᵢ lässt modulo nᵢ den Rest cᵢ (Nᵢ·yᵢ lässt 1) und modulo den beiden anderen Moduln 0 (Nᵢ ist ein Vielfaches von ihnen). C ist die einzige solche Zahl unter N.</translation>
    </message>
    <message>
        <source>3. The cube root</source>
        <translation>3. Die Kubikwurzel</translation>
    </message>
    <message>
        <source>C is a perfect cube: the message is m = %1.</source>
        <translation>C ist eine Kubikzahl: Die Nachricht ist m = %1.</translation>
    </message>
    <message>
        <source>The same message, unpadded, encrypted with e = 3 for three receivers whose moduli share no prime. Then %1 &lt; n₁·n₂·n₃ always holds, so the cube root is exact. With an exponent e, Eve needs e receivers of the same message.</source>
        <translation>Dieselbe Nachricht, ohne Padding, mit e = 3 für drei Empfänger verschlüsselt, deren Moduln keine Primzahl gemeinsam haben. Dann gilt immer %1 &lt; n₁·n₂·n₃, daher ist die Kubikwurzel exakt. Bei einem Exponenten e braucht Eve e Empfänger derselben Nachricht.</translation>
    </message>
    <message>
        <source>Random padding (OAEP) turns the message into a different number for each receiver, so the three congruences no longer describe one cube. With the usual e = 65537 Eve would need 65,537 receivers of one unpadded message.</source>
        <translation>Zufälliges Padding (OAEP) macht aus der Nachricht für jeden Empfänger eine andere Zahl, daher beschreiben die drei Kongruenzen keine gemeinsame Kubikzahl mehr. Mit dem üblichen e = 65537 bräuchte Eve 65.537 Empfänger einer Nachricht ohne Padding.</translation>
    </message>
    <message>
        <source>Three keys with e = 3 and one message for the broadcast attack</source>
        <translation>Drei Schlüssel mit e = 3 und eine Nachricht für den Broadcast-Angriff</translation>
    </message>
    <message>
        <source>The six primes are distinct, so no two moduli share a prime: they are pairwise coprime, as the Chinese remainder theorem needs. No p − 1 or q − 1 is a multiple of 3, so e = 3 is a key of each. The one message m = %1 is below every modulus, sent to all three. Run attack reads it from the three moduli and ciphers alone.</source>
        <translation>Die sechs Primzahlen sind verschieden, daher haben keine zwei Moduln eine Primzahl gemeinsam: Sie sind paarweise teilerfremd, wie es der chinesische Restsatz braucht. Kein p − 1 oder q − 1 ist ein Vielfaches von 3, daher ist e = 3 für jeden ein Schlüssel. Die eine Nachricht m = %1 ist kleiner als jeder Modul und geht an alle drei. „Angriff starten“ liest sie allein aus den drei Moduln und Geheimtexten.</translation>
    </message>
</context>
<context>
    <name>explain/attacks/common</name>
    <message>
        <source>key %1</source>
        <translation>Schlüssel %1</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>cube root</source>
        <translation>Kubikwurzel</translation>
    </message>
    <message>
        <source>%1st root</source>
        <translation>%1. Wurzel</translation>
    </message>
    <message>
        <source>%1nd root</source>
        <translation>%1. Wurzel</translation>
    </message>
    <message>
        <source>%1rd root</source>
        <translation>%1. Wurzel</translation>
    </message>
    <message>
        <source>%1th root</source>
        <translation>%1. Wurzel</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadratzahl</translation>
    </message>
    <message>
        <source>cube</source>
        <translation>Kubikzahl</translation>
    </message>
    <message>
        <source>%1st power</source>
        <translation>%1. Potenz</translation>
    </message>
    <message>
        <source>%1nd power</source>
        <translation>%1. Potenz</translation>
    </message>
    <message>
        <source>%1rd power</source>
        <translation>%1. Potenz</translation>
    </message>
    <message>
        <source>%1th power</source>
        <translation>%1. Potenz</translation>
    </message>
    <message>
        <source>gcd(%1, %2)</source>
        <translation>ggT(%1, %2)</translation>
    </message>
    <message>
        <source>n = %1: a modulus below 2 leaves no message to read.</source>
        <translation>n = %1: Ein Modul kleiner als 2 lässt keine Nachricht zum Lesen.</translation>
    </message>
    <message>
        <source>%1 = %2 is not below n = %3: no encryption modulo n gives it, so it is no cipher of this key.</source>
        <translation>%1 = %2 ist nicht kleiner als n = %3: Keine Verschlüsselung modulo n ergibt diese Zahl, daher ist sie kein Geheimtext dieses Schlüssels.</translation>
    </message>
    <message>
        <source>%1. When it works</source>
        <translation>%1. Wann er gelingt</translation>
    </message>
    <message>
        <source>%1. What stops it in real RSA</source>
        <translation>%1. Was ihn bei echtem RSA verhindert</translation>
    </message>
</context>
<context>
    <name>explain/attacks/commonfactor</name>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message numerus="yes">
        <source>Common factor: %Ln public key(s) tested together</source>
        <translation>
            <numerusform>Gemeinsamer Faktor: %Ln öffentlicher Schlüssel zusammen geprüft</numerusform>
            <numerusform>Gemeinsamer Faktor: %Ln öffentliche Schlüssel zusammen geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Two keys whose moduli share a prime p are both broken by one gcd: gcd(n₁, n₂) = p, found by Euclid in a moment, and then q = n/p, φ and d follow. Comparing every pair of the %1 moduli takes %2 gcd(s); batch GCD does it in one sweep. A product tree multiplies the moduli in pairs up to P = n₁·n₂·…; a remainder tree takes P modulo the square of every node on the way down, ending with P mod %3 for each modulus. Then (P mod %3)/nᵢ is the product of all the other moduli, modulo nᵢ, and gᵢ = gcd(nᵢ, (P mod %3)/nᵢ) is the gcd of nᵢ with all of them at once.</source>
        <translation>
            <numerusform>Zwei Schlüssel, deren Moduln eine Primzahl p gemeinsam haben, knackt ein einziger ggT: ggT(n₁, n₂) = p, mit dem euklidischen Algorithmus im Nu gefunden, und dann folgen q = n/p, φ und d. Jedes Paar der %1 Moduln zu vergleichen, kostet %2 ggT-Berechnung; Batch-GCD erledigt das in einem Durchgang. Ein Produktbaum multipliziert die Moduln paarweise bis P = n₁·n₂·…; ein Restbaum nimmt P auf dem Weg nach unten modulo dem Quadrat jedes Knotens und endet mit P mod %3 für jeden Modul. Dann ist (P mod %3)/nᵢ das Produkt aller anderen Moduln modulo nᵢ, und gᵢ = ggT(nᵢ, (P mod %3)/nᵢ) ist der ggT von nᵢ mit allen auf einmal.</numerusform>
            <numerusform>Zwei Schlüssel, deren Moduln eine Primzahl p gemeinsam haben, knackt ein einziger ggT: ggT(n₁, n₂) = p, mit dem euklidischen Algorithmus im Nu gefunden, und dann folgen q = n/p, φ und d. Jedes Paar der %1 Moduln zu vergleichen, kostet %2 ggT-Berechnungen; Batch-GCD erledigt das in einem Durchgang. Ein Produktbaum multipliziert die Moduln paarweise bis P = n₁·n₂·…; ein Restbaum nimmt P auf dem Weg nach unten modulo dem Quadrat jedes Knotens und endet mit P mod %3 für jeden Modul. Dann ist (P mod %3)/nᵢ das Produkt aller anderen Moduln modulo nᵢ, und gᵢ = ggT(nᵢ, (P mod %3)/nᵢ) ist der ggT von nᵢ mit allen auf einmal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, with a modulus below 2: %1.</source>
        <translation>Ausgelassen, mit einem Modul kleiner als 2: %1.</translation>
    </message>
    <message>
        <source>1. The trees</source>
        <translation>1. Die Bäume</translation>
    </message>
    <message numerus="yes">
        <source>%1 moduli, %n level(s) of products above them; P has %2 bits</source>
        <translation>
            <numerusform>%1 Moduln, %n Ebene von Produkten darüber; P hat %2 Bit</numerusform>
            <numerusform>%1 Moduln, %n Ebenen von Produkten darüber; P hat %2 Bit</numerusform>
        </translation>
    </message>
    <message>
        <source>2. The keys that share a prime</source>
        <translation>2. Die Schlüssel mit einer gemeinsamen Primzahl</translation>
    </message>
    <message>
        <source>gᵢ = 1 for every key: no two moduli share a prime, and the common factor attack breaks nothing here.</source>
        <translation>gᵢ = 1 für jeden Schlüssel: Keine zwei Moduln haben eine Primzahl gemeinsam, und der Angriff über einen gemeinsamen Faktor knackt hier nichts.</translation>
    </message>
    <message>
        <source>gᵢ = 1 for every key but those below: no two moduli share a prime, and the common factor attack breaks nothing here.</source>
        <translation>gᵢ = 1 für jeden Schlüssel außer den unten genannten: Keine zwei Moduln haben eine Primzahl gemeinsam, und der Angriff über einen gemeinsamen Faktor knackt hier nichts.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln key(s) broken. For each, the gcd with a key that shares its prime, its primes, φ and, from its public exponent, d:</source>
        <translation>
            <numerusform>%Ln Schlüssel ist geknackt. Für jeden: der ggT mit einem Schlüssel, der seine Primzahl teilt, seine Primzahlen, φ und, aus seinem öffentlichen Exponenten, d:</numerusform>
            <numerusform>%Ln Schlüssel sind geknackt. Für jeden: der ggT mit einem Schlüssel, der seine Primzahl teilt, seine Primzahlen, φ und, aus seinem öffentlichen Exponenten, d:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 occurs in no other modulus</source>
        <translation>%1 kommt in keinem anderen Modul vor</translation>
    </message>
    <message>
        <source>%1 = %2, with the modulus of %3</source>
        <translation>%1 = %2, mit dem Modul von %3</translation>
    </message>
    <message>
        <source>%1 divides the modulus of %2</source>
        <translation>%1 teilt den Modul von %2</translation>
    </message>
    <message>
        <source>the same n: %1</source>
        <translation>dasselbe n: %1</translation>
    </message>
    <message>
        <source> (not two primes: n has more prime factors)</source>
        <translation> (nicht zwei Primzahlen: n hat mehr Primfaktoren)</translation>
    </message>
    <message>
        <source>, e = %1 shares a factor with φ: no d</source>
        <translation>, e = %1 hat einen Faktor mit φ gemeinsam: kein d</translation>
    </message>
    <message>
        <source>… and %1 more broken keys.</source>
        <translation>… und %1 weitere geknackte Schlüssel.</translation>
    </message>
    <message>
        <source>%1 and %2 have the same modulus n = %3: each of them knows p and q and can read the others&apos; messages, but the gcd gives Eve no prime.</source>
        <translation>%1 und %2 haben denselben Modul n = %3: Jeder von ihnen kennt p und q und kann die Nachrichten der anderen lesen, doch der ggT liefert Eve keine Primzahl.</translation>
    </message>
    <message>
        <source>%1: n = %2 divides the modulus of %3, and it is prime itself: no gcd splits it, and it is no product of two distinct primes that only its owner knows.</source>
        <translation>%1: n = %2 teilt den Modul von %3 und ist selbst eine Primzahl: Kein ggT zerlegt n, und n ist kein Produkt zweier verschiedener Primzahlen, die nur der Besitzer kennt.</translation>
    </message>
    <message>
        <source>%1: n = %2 divides the modulus of %3: no gcd splits it, and it is no product of two distinct primes that only its owner knows.</source>
        <translation>%1: n = %2 teilt den Modul von %3: Kein ggT zerlegt n, und n ist kein Produkt zweier verschiedener Primzahlen, die nur der Besitzer kennt.</translation>
    </message>
    <message>
        <source>Whenever two keys share a prime, which happens when primes come from a poor random generator. In 2012 two research teams (Lenstra et al.; Heninger et al.) broke tens of thousands of RSA keys collected from the Internet this way: devices that made their keys with too little randomness right after starting up had produced keys that shared primes.</source>
        <translation>Immer wenn zwei Schlüssel eine Primzahl gemeinsam haben, was passiert, wenn die Primzahlen aus einem schlechten Zufallsgenerator stammen. 2012 brachen zwei Forschungsteams (Lenstra u. a.; Heninger u. a.) auf diese Weise Zehntausende RSA-Schlüssel, die sie im Internet gesammelt hatten: Geräte, die ihre Schlüssel gleich nach dem Einschalten mit zu wenig Zufall erzeugten, hatten Schlüssel mit gemeinsamen Primzahlen hervorgebracht.</translation>
    </message>
    <message>
        <source>Primes drawn afresh for every key from a good random generator: there are about %1 primes of 1024 bits, so two keys of 2048 bits share one with negligible probability.</source>
        <translation>Primzahlen, für jeden Schlüssel neu aus einem guten Zufallsgenerator gezogen: Es gibt etwa %1 Primzahlen mit 1024 Bit, daher haben zwei Schlüssel mit 2048 Bit nur mit verschwindend kleiner Wahrscheinlichkeit eine gemeinsam.</translation>
    </message>
</context>
<context>
    <name>explain/attacks/commonmodulus</name>
    <message>
        <source>%1 = 0: every message raised to 0 is 1, so that cipher carries nothing.</source>
        <translation>%1 = 0: Jede Nachricht hoch 0 ist 1, daher trägt dieser Geheimtext nichts.</translation>
    </message>
    <message>
        <source>e₁ = e₂ = %1: the second cipher of the same message is the first again and tells nothing new.</source>
        <translation>e₁ = e₂ = %1: Der zweite Geheimtext derselben Nachricht ist wieder der erste und verrät nichts Neues.</translation>
    </message>
    <message>
        <source>c₂ = 0 has no inverse modulo n. A cipher 0 comes only from a message divisible by every prime of n: with two distinct primes, from m = 0.</source>
        <translation>c₂ = 0 hat kein Inverses modulo n. Ein Geheimtext 0 entsteht nur aus einer Nachricht, die durch jede Primzahl von n teilbar ist: bei zwei verschiedenen Primzahlen aus m = 0.</translation>
    </message>
    <message>
        <source>c₂ = %1 shares the factor %2 with n = %3 (gcd(c₂, n) = %2), so it has no inverse modulo n; but n = %2 · %4: Eve has factored n and computes d as the owner did.</source>
        <translation>c₂ = %1 hat den Faktor %2 mit n = %3 gemeinsam (ggT(c₂, n) = %2), daher hat c₂ kein Inverses modulo n; aber n = %2 · %4: Eve hat n zerlegt und berechnet d wie der Besitzer.</translation>
    </message>
    <message>
        <source>gcd(e₁, e₂) = %1: Bezout reaches only %1, so Eve gets %2 mod n = %3, not m. No whole m with %2 = %3 encrypts to c₁ and c₂, so %2 was at least n and was reduced; taking a %4 modulo n is as hard as breaking RSA.</source>
        <translation>ggT(e₁, e₂) = %1: Bézout erreicht nur %1, daher erhält Eve %2 mod n = %3, nicht m. Keine ganze Zahl m mit %2 = %3 wird zu c₁ und c₂ verschlüsselt, daher war %2 mindestens n und wurde reduziert; eine %4 modulo n zu ziehen, ist so schwer, wie RSA zu knacken.</translation>
    </message>
    <message>
        <source>the result does not encrypt to both ciphers, so c₁ and c₂ are not one message encrypted with e₁ = %1 and e₂ = %2 modulo n = %3.</source>
        <translation>Das Ergebnis wird nicht zu beiden Geheimtexten verschlüsselt, daher sind c₁ und c₂ nicht eine einzige, mit e₁ = %1 und e₂ = %2 modulo n = %3 verschlüsselte Nachricht.</translation>
    </message>
    <message>
        <source>Common modulus: one n = %1, two exponents, one message</source>
        <translation>Gemeinsamer Modul: ein n = %1, zwei Exponenten, eine Nachricht</translation>
    </message>
    <message>
        <source>The same message m was encrypted for two public keys that share the modulus n, with the exponents e₁ = %1 and e₂ = %2: c₁ = %3 mod n = %4 and c₂ = %5 mod n = %6. If a·e₁ + b·e₂ = 1, then %7 · %8 = %9 = m (mod n): Eve needs neither d nor the primes.</source>
        <translation>Dieselbe Nachricht m wurde für zwei öffentliche Schlüssel mit demselben Modul n verschlüsselt, mit den Exponenten e₁ = %1 und e₂ = %2: c₁ = %3 mod n = %4 und c₂ = %5 mod n = %6. Wenn a·e₁ + b·e₂ = 1 ist, dann gilt %7 · %8 = %9 = m (mod n): Eve braucht weder d noch die Primzahlen.</translation>
    </message>
    <message>
        <source>1. Bezout&apos;s coefficients a and b</source>
        <translation>1. Die Bézout-Koeffizienten a und b</translation>
    </message>
    <message>
        <source>e₂ = %1 divides e₁ = %2: a = 0, b = 1</source>
        <translation>e₂ = %1 teilt e₁ = %2: a = 0, b = 1</translation>
    </message>
    <message>
        <source>gcd(e₁, e₂) = %1, so Eve works with e₁/%1 = %2 and e₂/%1 = %3.</source>
        <translation>ggT(e₁, e₂) = %1, daher rechnet Eve mit e₁/%1 = %2 und e₂/%1 = %3.</translation>
    </message>
    <message>
        <source>a is the inverse of %1 modulo %2, found by extended Euclid; then b = (%3 − a·e₁)/e₂.</source>
        <translation>a ist das Inverse von %1 modulo %2, gefunden mit dem erweiterten euklidischen Algorithmus; dann ist b = (%3 − a·e₁)/e₂.</translation>
    </message>
    <message>
        <source>gcd(e₁, e₂) = %1 is not 1: the best Bezout gives is %1, so the ciphers combine into %2, not m.</source>
        <translation>ggT(e₁, e₂) = %1 ist nicht 1: Das Beste, was Bézout liefert, ist %1, daher ergeben die Geheimtexte zusammen %2, nicht m.</translation>
    </message>
    <message>
        <source>2. The negative power</source>
        <translation>2. Die negative Potenz</translation>
    </message>
    <message>
        <source>b = %1 is negative: %2 means %3, with %4 the inverse of c₂ modulo n, found by extended Euclid:</source>
        <translation>b = %1 ist negativ: %2 bedeutet %3, mit %4 dem Inversen von c₂ modulo n, gefunden mit dem erweiterten euklidischen Algorithmus:</translation>
    </message>
    <message>
        <source>%1. m from the two ciphers</source>
        <translation>%1. m aus den beiden Geheimtexten</translation>
    </message>
    <message>
        <source>%1 = %2, so m = %3</source>
        <translation>%1 = %2, daher m = %3</translation>
    </message>
    <message>
        <source>Both ciphers check: the message is m = %1.</source>
        <translation>Beide Geheimtexte stimmen: Die Nachricht ist m = %1.</translation>
    </message>
    <message>
        <source>Two keys with one modulus, the same message encrypted with both, exponents with gcd(e₁, e₂) = 1, and a cipher to invert that shares no prime with n (if it does, that prime factors n).</source>
        <translation>Zwei Schlüssel mit einem Modul, dieselbe Nachricht mit beiden verschlüsselt, Exponenten mit ggT(e₁, e₂) = 1 und ein zu invertierender Geheimtext ohne gemeinsame Primzahl mit n (hat er eine, zerlegt diese Primzahl n).</translation>
    </message>
    <message>
        <source>Every key gets a modulus of its own: whoever holds one key pair (e, d) of a modulus can factor it, so a shared modulus is broken from inside as well. Random padding (OAEP) also makes the two encrypted numbers differ.</source>
        <translation>Jeder Schlüssel bekommt einen eigenen Modul: Wer ein Schlüsselpaar (e, d) eines Moduls besitzt, kann ihn zerlegen, daher ist ein gemeinsamer Modul auch von innen geknackt. Zufälliges Padding (OAEP) macht außerdem die beiden verschlüsselten Zahlen verschieden.</translation>
    </message>
    <message>
        <source>One modulus, two exponents and one message for the common modulus attack, from p = %1 and q = %2</source>
        <translation>Ein Modul, zwei Exponenten und eine Nachricht für den Angriff über einen gemeinsamen Modul, aus p = %1 und q = %2</translation>
    </message>
    <message>
        <source>e₁ and e₂ are the first two primes from 3 up that do not divide φ: each has an inverse modulo φ, and as two different primes gcd(e₁, e₂) = 1. The one message m = %1, which shares no prime with n, was encrypted with both keys. Run attack reads it from n, e₁, e₂, c₁ and c₂, without d.</source>
        <translation>e₁ und e₂ sind die ersten beiden Primzahlen ab 3, die φ nicht teilen: Jede hat ein Inverses modulo φ, und als zwei verschiedene Primzahlen gilt ggT(e₁, e₂) = 1. Die eine Nachricht m = %1, die keine Primzahl mit n gemeinsam hat, wurde mit beiden Schlüsseln verschlüsselt. „Angriff starten“ liest sie aus n, e₁, e₂, c₁ und c₂, ohne d.</translation>
    </message>
</context>
<context>
    <name>explain/attacks/dictionary</name>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>blocks of %1 symbols of an alphabet of %2: there is no block to encrypt.</source>
        <translation>Blöcke aus %1 Zeichen eines Alphabets mit %2 Zeichen: Es gibt keinen Block zum Verschlüsseln.</translation>
    </message>
    <message>
        <source>the base %1 is smaller than the alphabet&apos;s %2 symbols, so different blocks would be the same number.</source>
        <translation>Die Basis %1 ist kleiner als die %2 Zeichen des Alphabets, daher wären verschiedene Blöcke dieselbe Zahl.</translation>
    </message>
    <message>
        <source>%1 = %2 blocks are too many to tabulate here (at most %3 = %4).</source>
        <translation>%1 = %2 Blöcke sind zu viele für eine Tabelle hier (höchstens %3 = %4).</translation>
    </message>
    <message>
        <source>the largest block, with every symbol %1 in base %2, does not fit in 64 bits.</source>
        <translation>Der größte Block, mit jedem Zeichen %1 zur Basis %2, passt nicht in 64 Bit.</translation>
    </message>
    <message>
        <source>Dictionary: Eve encrypts every possible block with (n, e) = (%1, %2)</source>
        <translation>Wörterbuch: Eve verschlüsselt jeden möglichen Block mit (n, e) = (%1, %2)</translation>
    </message>
    <message>
        <source>Encrypting needs only the public key, so Eve can do it too. When the messages come from a small set she encrypts every one of them and looks each intercepted cipher value up in her table: no factoring, no d.</source>
        <translation>Zum Verschlüsseln genügt der öffentliche Schlüssel, daher kann Eve es auch. Stammen die Nachrichten aus einer kleinen Menge, verschlüsselt sie jede davon und schlägt jeden abgefangenen Geheimwert in ihrer Tabelle nach: keine Zerlegung, kein d.</translation>
    </message>
    <message>
        <source>Here each block is one byte, so there are only 256 possible messages: 0 … 255.</source>
        <translation>Hier ist jeder Block ein Byte, daher gibt es nur 256 mögliche Nachrichten: 0 … 255.</translation>
    </message>
    <message numerus="yes">
        <source>Here each block is %n symbol(s) of an alphabet of %1 (values 0 … %2) written in base %3, v₁·%4 + … + v_k: %5 = %6 possible blocks, the largest %7.</source>
        <translation>
            <numerusform>Hier besteht jeder Block aus %n Zeichen eines Alphabets mit %1 Zeichen (Werte 0 … %2), zur Basis %3 geschrieben, v₁·%4 + … + v_k: %5 = %6 mögliche Blöcke, der größte %7.</numerusform>
            <numerusform>Hier besteht jeder Block aus %n Zeichen eines Alphabets mit %1 Zeichen (Werte 0 … %2), zur Basis %3 geschrieben, v₁·%4 + … + v_k: %5 = %6 mögliche Blöcke, der größte %7.</numerusform>
        </translation>
    </message>
    <message>
        <source>1. Eve&apos;s table</source>
        <translation>1. Eves Tabelle</translation>
    </message>
    <message>
        <source>block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>cipher = %1 mod n</source>
        <translation>Geheimwert = %1 mod n</translation>
    </message>
    <message>
        <source>2. The intercepted values looked up</source>
        <translation>2. Die abgefangenen Werte nachgeschlagen</translation>
    </message>
    <message>
        <source>cipher</source>
        <translation>Geheimwert</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Of the %1 different cipher values, Eve read %2 at once.</source>
        <translation>Von den %1 verschiedenen Geheimwerten las Eve %2 sofort.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln value(s) the cipher of no block: not a block of this kind encrypted with (n, e).</source>
        <translation>
            <numerusform>%Ln Wert ist der Geheimwert von keinem Block: kein Block dieser Art, mit (n, e) verschlüsselt.</numerusform>
            <numerusform>%Ln Werte sind der Geheimwert von keinem Block: kein Block dieser Art, mit (n, e) verschlüsselt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln value(s) from several blocks, and not even the key&apos;s owner can tell which was sent.</source>
        <translation>
            <numerusform>%Ln Wert stammt von mehreren Blöcken, und nicht einmal der Besitzer des Schlüssels kann sagen, welcher gesendet wurde.</numerusform>
            <numerusform>%Ln Werte stammen von mehreren Blöcken, und nicht einmal der Besitzer des Schlüssels kann sagen, welcher gesendet wurde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Blocks at or above n = %1 are taken modulo n, so a block b and b − n encrypt alike.</source>
        <translation>Blöcke ab n = %1 werden modulo n genommen, daher werden ein Block b und b − n gleich verschlüsselt.</translation>
    </message>
    <message numerus="yes">
        <source>And e gives different blocks below n the same cipher (%Ln value(s)), so (n, e) is no working key pair.</source>
        <translation>
            <numerusform>Und e gibt verschiedenen Blöcken unter n denselben Geheimwert (%Ln Wert), daher ist (n, e) kein funktionierendes Schlüsselpaar.</numerusform>
            <numerusform>Und e gibt verschiedenen Blöcken unter n denselben Geheimwert (%Ln Werte), daher ist (n, e) kein funktionierendes Schlüsselpaar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whenever the possible messages are few enough to list (here %1) and encryption has no randomness: the same block always gives the same cipher value. Large n, large e and secret primes do not help at all.</source>
        <translation>Immer wenn die möglichen Nachrichten so wenige sind, dass sie sich auflisten lassen (hier %1), und die Verschlüsselung keinen Zufall enthält: Derselbe Block ergibt immer denselben Geheimwert. Großes n, großes e und geheime Primzahlen helfen überhaupt nicht.</translation>
    </message>
    <message>
        <source>Real RSA pads every message with fresh random bytes (OAEP) before encrypting, so the same message gives a different cipher every time, and the padded messages are far too many to list. And it encrypts a whole message (in practice a random key for a symmetric cipher), never a character at a time.</source>
        <translation>Echtes RSA ergänzt jede Nachricht vor dem Verschlüsseln um frische Zufallsbytes (OAEP), daher gibt dieselbe Nachricht jedes Mal einen anderen Geheimtext, und die aufgefüllten Nachrichten sind viel zu viele für eine Liste. Außerdem verschlüsselt es eine ganze Nachricht (in der Praxis einen zufälligen Schlüssel für ein symmetrisches Verfahren), nie ein Zeichen nach dem anderen.</translation>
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
        <translation>Eve hat den Inhalt von %1 an %2 abgefangen. Mit d liest sie diese, wie %2 es täte, jede Zahl c als %3 mod n:</translation>
    </message>
    <message>
        <source>Eve has intercepted %1 sent to them. With d she reads it as the owner would, each number c to %2 mod n:</source>
        <translation>Eve hat den Inhalt von %1 an die Person mit diesem Schlüssel abgefangen. Mit d liest sie diese, wie die Besitzerin oder der Besitzer des Schlüssels es täte, jede Zahl c als %2 mod n:</translation>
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
        <translation>Eve findet %1 leer vor: Was auch immer jemand von jetzt an mit diesem Schlüssel für %2 verschlüsselt, liest sie.</translation>
    </message>
    <message>
        <source>%1 is empty: whatever anyone encrypts for them with this key from now on, Eve reads.</source>
        <translation>Eve findet %1 leer vor: Was auch immer jemand von jetzt an mit diesem Schlüssel für die Person verschlüsselt, liest sie.</translation>
    </message>
    <message>
        <source>%1 does not read as numbers, so Eve reads nothing of it; whatever anyone encrypts for %2 with this key, she reads.</source>
        <translation>Eve kann %1 nicht als Zahlen lesen, daher liest sie nichts davon; was auch immer jemand mit diesem Schlüssel für %2 verschlüsselt, liest sie.</translation>
    </message>
    <message>
        <source>%1 does not read as numbers, so Eve reads nothing of it; whatever anyone encrypts for them with this key, she reads.</source>
        <translation>Eve kann %1 nicht als Zahlen lesen, daher liest sie nichts davon; was auch immer jemand mit diesem Schlüssel für die Person verschlüsselt, liest sie.</translation>
    </message>
    <message>
        <source>Break: Eve knows only the public key (n, e) = (%1, %2)</source>
        <translation>Knacken: Eve kennt nur den öffentlichen Schlüssel (n, e) = (%1, %2)</translation>
    </message>
    <message>
        <source>Break: Eve knows only the modulus n = %1</source>
        <translation>Knacken: Eve kennt nur den Modul n = %1</translation>
    </message>
    <message>
        <source>Eve, the eavesdropper, knows what everyone knows: %1’s public key (n, e), %2, and %3 sent to %1. She does not know p, q or φ. To compute d she needs φ, and for φ the primes of n.</source>
        <translation>Eve, die Lauscherin, kennt, was alle kennen: den öffentlichen Schlüssel (n, e) von %1, %2, und den Inhalt von %3 an %1. Sie kennt weder p noch q noch φ. Um d zu berechnen, braucht sie φ, und für φ die Primzahlen von n.</translation>
    </message>
    <message>
        <source>Eve, the eavesdropper, knows what everyone knows: their public key (n, e), %1, and %2 sent to them. She does not know p, q or φ. To compute d she needs φ, and for φ the primes of n.</source>
        <translation>Eve, die Lauscherin, kennt, was alle kennen: den öffentlichen Schlüssel (n, e) der Person, %1, und den Inhalt von %2 an sie. Sie kennt weder p noch q noch φ. Um d zu berechnen, braucht sie φ, und für φ die Primzahlen von n.</translation>
    </message>
    <message>
        <source>Eve, the eavesdropper, knows what everyone knows: the %1 n and the public exponent e. She has intercepted the numbers in %2 … 4. She does not know p, q or φ. To compute d she needs φ, and for φ the primes of n.</source>
        <translation>Eve, die Lauscherin, kennt, was alle kennen: den %1 n und den öffentlichen Exponenten e. Sie hat die Zahlen in %2 … 4 abgefangen. Sie kennt weder p noch q noch φ. Um d zu berechnen, braucht sie φ, und für φ die Primzahlen von n.</translation>
    </message>
    <message>
        <source>The Chiper Numbers were encrypted with another key, (n, e) = (%1, %2), not with the key Eve breaks here, (%3, %4): they are no ciphers of this key, and what this key&apos;s d makes of them is no message. Select the key, Encript the Plain Numbers with it and press Break again.</source>
        <translation>Die Geheimzahlen wurden mit einem anderen Schlüssel verschlüsselt, (n, e) = (%1, %2), nicht mit dem Schlüssel, den Eve hier knackt, (%3, %4): Sie sind keine Geheimzahlen dieses Schlüssels, und was das d dieses Schlüssels aus ihnen macht, ist keine Nachricht. Wähle den Schlüssel, verschlüssele die Klarzahlen damit mit „Verschlüsseln“ und klicke erneut auf „Knacken“.</translation>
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
        <translation>e = %1: Jede Nachricht wird zu 1 verschlüsselt%2, daher ist jede Geheimzahl 1 und trägt nichts: Die Nachricht ist verloren, nicht verborgen, und es gibt nichts zu knacken.</translation>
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
        <translation>Eve liest %1 daher als die Nachricht selbst.</translation>
    </message>
    <message>
        <source>the message %1</source>
        <translation>die Nachricht %1</translation>
    </message>
    <message>
        <source>n = 0: every encryption fails with “Division by zero”, so there is no cipher to read.</source>
        <translation>n = 0: Jede Verschlüsselung scheitert mit „Division durch Null“, daher gibt es keine Geheimzahl zu lesen.</translation>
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
        <translation>Keine Schlüsselzeile ist ausgewählt, daher hat Eve noch keinen öffentlichen Exponenten e zum Invertieren: Wähle einen Schlüssel unter „%1“ und klicke erneut auf „Knacken“, dann berechnet sie aus diesem φ sein d.</translation>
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
        <translation>Das ist das d aus der Liste „%1“: Eve hat den privaten Schlüssel (n, d) = (%2, %3).</translation>
    </message>
    <message>
        <source>The %1 list shows d = %2, a different number: see below whether the two read the message alike.</source>
        <translation>Die Liste „%1“ zeigt d = %2, eine andere Zahl: Unten siehst du, ob beide die Nachricht gleich lesen.</translation>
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
    <name>explain/attacks/forgery</name>
    <message>
        <source>Forgery: another message with the same hash modulo n</source>
        <translation>Fälschung: eine andere Nachricht mit demselben Hashwert modulo n</translation>
    </message>
    <message>
        <source>Eve needs a signature s from 0 to n − 1 and a public key with n ≥ 1 and e ≥ 0; with these numbers there is nothing to forge.</source>
        <translation>Eve braucht eine Signatur s von 0 bis n − 1 und einen öffentlichen Schlüssel mit n ≥ 1 und e ≥ 0; mit diesen Zahlen gibt es nichts zu fälschen.</translation>
    </message>
    <message>
        <source>Eve has the message, its signature s and the public key (n, e), but not d. She needs no d: s fits every message whose hash modulo n is %1 mod n = %2. So she appends “ #1”, “ #2”, … to the message and hashes each one until one hits. Each try hits with a chance of 1 in n, since the digest modulo n is as good as evenly spread, so a search takes n = %3 tries on average, and within 3n tries it succeeds more than 95% of the time.</source>
        <translation>Eve hat die Nachricht, ihre Signatur s und den öffentlichen Schlüssel (n, e), aber nicht d. Sie braucht kein d: s passt zu jeder Nachricht, deren Hashwert modulo n gleich %1 mod n = %2 ist. Daher hängt sie „ #1“, „ #2“, … an die Nachricht an und bildet von jeder den Hashwert, bis einer trifft. Jeder Versuch trifft mit einer Wahrscheinlichkeit von 1 zu n, denn der Hashwert modulo n ist so gut wie gleichmäßig verteilt, daher braucht eine Suche im Mittel n = %3 Versuche, und innerhalb von 3n Versuchen gelingt sie in mehr als 95 % der Fälle.</translation>
    </message>
    <message>
        <source>This s does not fit the message itself (%1 mod n = %2, h = %3); Eve searches for a message that it fits.</source>
        <translation>Dieses s passt nicht zur Nachricht selbst (%1 mod n = %2, h = %3); Eve sucht eine Nachricht, zu der es passt.</translation>
    </message>
    <message>
        <source>After %1 tries no message hit. For n = %2 a search takes n tries on average, about %3.</source>
        <translation>Nach %1 Versuchen traf keine Nachricht. Für n = %2 braucht eine Suche im Mittel n Versuche, etwa %3.</translation>
    </message>
    <message>
        <source>Try %1: the message with “%2” appended</source>
        <translation>Versuch %1: die Nachricht mit angehängtem „%2“</translation>
    </message>
    <message>
        <source>h′ = that number mod n = %1</source>
        <translation>h′ = diese Zahl mod n = %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 for the forged message, found after %Ln try(s) (n = %2 on average). Real signatures use a modulus of 2048 bits or more and sign the whole digest, padded (RSA-PSS or PKCS #1 v1.5): finding another message with the same SHA-256 digest would take about %3 tries.</source>
        <translation>
            <numerusform>%1 für die gefälschte Nachricht, gefunden nach %Ln Versuch (im Mittel n = %2). Echte Signaturen nehmen einen Modul von 2048 Bit oder mehr und signieren den ganzen Hashwert, mit Padding (RSA-PSS oder PKCS #1 v1.5): Eine andere Nachricht mit demselben SHA-256-Hashwert zu finden, bräuchte etwa %3 Versuche.</numerusform>
            <numerusform>%1 für die gefälschte Nachricht, gefunden nach %Ln Versuchen (im Mittel n = %2). Echte Signaturen nehmen einen Modul von 2048 Bit oder mehr und signieren den ganzen Hashwert, mit Padding (RSA-PSS oder PKCS #1 v1.5): Eine andere Nachricht mit demselben SHA-256-Hashwert zu finden, bräuchte etwa %3 Versuche.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/attacks/malleability</name>
    <message>
        <source>t = %1 leaves %2 modulo n: c′ = 0, which decrypts to 0 and tells nothing.</source>
        <translation>t = %1 lässt modulo n den Rest %2: c′ = 0, das zu 0 entschlüsselt wird und nichts verrät.</translation>
    </message>
    <message>
        <source>t = %1 leaves %2 modulo n: c′ = c, and Eve learns nothing new.</source>
        <translation>t = %1 lässt modulo n den Rest %2: c′ = c, und Eve erfährt nichts Neues.</translation>
    </message>
    <message>
        <source>t = %1 shares the factor %2 with n = %3, so t has no inverse modulo n; but n = %2 · %4: Eve has factored n and computes d as the owner did.</source>
        <translation>t = %1 hat den Faktor %2 mit n = %3 gemeinsam, daher hat t kein Inverses modulo n; aber n = %2 · %4: Eve hat n zerlegt und berechnet d wie der Besitzer.</translation>
    </message>
    <message>
        <source>(n, e, d) is no working key pair: the owner&apos;s decryption of c′ gives %1, not t·m mod n = %2.</source>
        <translation>(n, e, d) ist kein funktionierendes Schlüsselpaar: Die Entschlüsselung von c′ durch den Besitzer ergibt %1, nicht t·m mod n = %2.</translation>
    </message>
    <message>
        <source>Malleability: Eve changes a cipher she cannot read</source>
        <translation>Verformbarkeit: Eve verändert einen Geheimtext, den sie nicht lesen kann</translation>
    </message>
    <message>
        <source>RSA is multiplicative: %1 = %2 · %3 (mod n). From the cipher c = %2 mod n Eve makes c′ = c · %3 mod n, the cipher of t·m, without knowing m. If the owner decrypts c′ for her (a server that answers with what it decrypted, or a recipient who shows the odd-looking result), Eve divides by t and has m.</source>
        <translation>RSA ist multiplikativ: %1 = %2 · %3 (mod n). Aus dem Geheimtext c = %2 mod n macht Eve c′ = c · %3 mod n, den Geheimtext von t·m, ohne m zu kennen. Entschlüsselt der Besitzer c′ für sie (ein Server, der mit dem Entschlüsselten antwortet, oder ein Empfänger, der das seltsame Ergebnis zeigt), teilt Eve durch t und hat m.</translation>
    </message>
    <message>
        <source>1. Eve&apos;s changed cipher</source>
        <translation>1. Eves veränderter Geheimtext</translation>
    </message>
    <message>
        <source>2. The owner decrypts c′ with d = %1</source>
        <translation>2. Der Besitzer entschlüsselt c′ mit d = %1</translation>
    </message>
    <message>
        <source>That is t·m mod n: t·m = %1 · %2 = %3 is at least n, so the owner reads t·m − %4·n = %5, which does not look like a multiple of m at all.</source>
        <translation>Das ist t·m mod n: t·m = %1 · %2 = %3 ist mindestens n, daher liest der Besitzer t·m − %4·n = %5, was gar nicht wie ein Vielfaches von m aussieht.</translation>
    </message>
    <message>
        <source>That is t·m = %1 · %2 = %3 itself, since t·m is below n.</source>
        <translation>Das ist t·m = %1 · %2 = %3 selbst, denn t·m ist kleiner als n.</translation>
    </message>
    <message>
        <source>3. Eve divides by t</source>
        <translation>3. Eve teilt durch t</translation>
    </message>
    <message>
        <source>The message is m = %1, and the owner never decrypted c itself. Check: %2 mod %3 = %4 = c.</source>
        <translation>Die Nachricht ist m = %1, und der Besitzer hat c selbst nie entschlüsselt. Probe: %2 mod %3 = %4 = c.</translation>
    </message>
    <message>
        <source>For any t that shares no prime with n (if it does, gcd(t, n) factors n), whenever the owner decrypts a cipher of Eve&apos;s choosing and lets her see the result.</source>
        <translation>Für jedes t ohne gemeinsame Primzahl mit n (hat es eine, zerlegt ggT(t, n) den Modul n), sobald der Besitzer einen von Eve gewählten Geheimtext entschlüsselt und sie das Ergebnis sehen lässt.</translation>
    </message>
    <message>
        <source>Padding with structure and randomness (OAEP): c′ decrypts to a number whose padding does not check, so the owner rejects it and shows nothing. Signatures need the same care, since unpadded RSA signatures multiply too.</source>
        <translation>Padding mit Struktur und Zufall (OAEP): c′ wird zu einer Zahl entschlüsselt, deren Padding nicht stimmt, daher weist der Besitzer sie zurück und zeigt nichts. Signaturen brauchen dieselbe Sorgfalt, denn auch RSA-Signaturen ohne Padding sind multiplikativ.</translation>
    </message>
</context>
<context>
    <name>explain/attacks/smalle</name>
    <message>
        <source>e = 0: every message encrypts to %1 = 1, so the cipher carries nothing: the message is lost, not hidden.</source>
        <translation>e = 0: Jede Nachricht wird zu %1 = 1 verschlüsselt, daher trägt der Geheimtext nichts: Die Nachricht ist verloren, nicht verborgen.</translation>
    </message>
    <message>
        <source>c = %1 is not %2 for any whole m (its %3 lies between %4 and %5), so %2 was at least n = %6 and was reduced modulo n.</source>
        <translation>c = %1 ist für keine ganze Zahl m gleich %2 (ihre %3 liegt zwischen %4 und %5), daher war %2 mindestens n = %6 und wurde modulo n reduziert.</translation>
    </message>
    <message>
        <source>Small exponent: Eve knows the public key (n, e) = (%1, %2) and the cipher c = %3</source>
        <translation>Kleiner Exponent: Eve kennt den öffentlichen Schlüssel (n, e) = (%1, %2) und den Geheimtext c = %3</translation>
    </message>
    <message>
        <source>e = 1 leaves every message as it is (%1 mod n = m), so the cipher is the message: m = %2.</source>
        <translation>e = 1 lässt jede Nachricht, wie sie ist (%1 mod n = m), daher ist der Geheimtext die Nachricht: m = %2.</translation>
    </message>
    <message>
        <source>Encryption computes %1 mod n. When %1 is smaller than n, the reduction modulo n never happens: c is %1 itself, an ordinary whole number, and its ordinary %2 is m. Eve needs no private key and no factoring.</source>
        <translation>Die Verschlüsselung berechnet %1 mod n. Ist %1 kleiner als n, findet die Reduktion modulo n nie statt: c ist %1 selbst, eine gewöhnliche ganze Zahl, und ihre gewöhnliche %2 ist m. Eve braucht keinen privaten Schlüssel und keine Zerlegung.</translation>
    </message>
    <message>
        <source>1. The %1 of c</source>
        <translation>1. Die %1 von c</translation>
    </message>
    <message>
        <source>c is a perfect %1: m = %2. Check: %3 mod %4 = %5 = c. A working key pair gives every message below n a cipher of its own, so this is the message.</source>
        <translation>c ist eine perfekte %1: m = %2. Probe: %3 mod %4 = %5 = c. Ein funktionierendes Schlüsselpaar gibt jeder Nachricht unter n einen eigenen Geheimtext, daher ist das die Nachricht.</translation>
    </message>
    <message>
        <source>c = %1 is not %2 for any whole m, so %2 was at least n = %3 and was reduced modulo n: m is above %4, and the root tells Eve nothing. She could still try the roots of c + n, c + 2n, … while %2 is only a few times n, but a message near n in size needs about %5 tries.</source>
        <translation>c = %1 ist für keine ganze Zahl m gleich %2, daher war %2 mindestens n = %3 und wurde modulo n reduziert: m ist größer als %4, und die Wurzel verrät Eve nichts. Sie könnte noch die Wurzeln von c + n, c + 2n, … probieren, solange %2 nur ein paar Mal n ist, aber eine Nachricht nahe n braucht etwa %5 Versuche.</translation>
    </message>
    <message>
        <source>Exactly when %1 &lt; n: here for the messages m from 0 to %2 (%3 &lt; %4 ≤ %5). With e = 3 every message below the cube root of n is read, whatever the primes.</source>
        <translation>Genau dann, wenn %1 &lt; n ist: hier für die Nachrichten m von 0 bis %2 (%3 &lt; %4 ≤ %5). Mit e = 3 wird jede Nachricht unter der Kubikwurzel von n gelesen, gleich welche Primzahlen.</translation>
    </message>
    <message>
        <source>Real RSA pads every message with random bytes (PKCS #1 v1.5 or OAEP) to almost the length of n before encrypting, so the number encrypted is never small and its power is far above n. The usual exponent is e = 65537, and even with e = 3 padding defeats this attack.</source>
        <translation>Echtes RSA füllt jede Nachricht vor dem Verschlüsseln mit Zufallsbytes (PKCS #1 v1.5 oder OAEP) fast auf die Länge von n auf, daher ist die verschlüsselte Zahl nie klein und ihre Potenz weit über n. Der übliche Exponent ist e = 65537, und selbst bei e = 3 vereitelt Padding diesen Angriff.</translation>
    </message>
    <message>
        <source>A key and a message for the small exponent attack, from p = %1 and q = %2</source>
        <translation>Ein Schlüssel und eine Nachricht für den Angriff mit kleinem e, aus p = %1 und q = %2</translation>
    </message>
    <message>
        <source>e = 3, gcd(3, φ) = 1 (neither p − 1 nor q − 1 is a multiple of 3), d = %1 mod φ = %2</source>
        <translation>e = 3, ggT(3, φ) = 1 (weder p − 1 noch q − 1 ist ein Vielfaches von 3), d = %1 mod φ = %2</translation>
    </message>
    <message>
        <source>The message m = %1 is at most %2, the largest m with %3 &lt; n (%4 &lt; %5 ≤ %6), so c = %3 mod n = %7: the encryption never reduced modulo n. Run attack reads m from n, e and c alone.</source>
        <translation>Die Nachricht m = %1 ist höchstens %2, das größte m mit %3 &lt; n (%4 &lt; %5 ≤ %6), daher c = %3 mod n = %7: Die Verschlüsselung hat nie modulo n reduziert. „Angriff starten“ liest m allein aus n, e und c.</translation>
    </message>
</context>
<context>
    <name>explain/attacks/wiener</name>
    <message>
        <source>k = 0: no φ</source>
        <translation>k = 0: kein φ</translation>
    </message>
    <message>
        <source>k does not divide e·d − 1 = %1</source>
        <translation>k teilt e·d − 1 = %1 nicht</translation>
    </message>
    <message>
        <source>φ = %1 is not below n</source>
        <translation>φ = %1 ist nicht kleiner als n</translation>
    </message>
    <message>
        <source>φ = %1: (p + q)² − 4n = %2 is no square</source>
        <translation>φ = %1: (p + q)² − 4n = %2 ist keine Quadratzahl</translation>
    </message>
    <message>
        <source>φ = %1: p·q = n, found</source>
        <translation>φ = %1: p·q = n, gefunden</translation>
    </message>
    <message>
        <source>quotient</source>
        <translation>Quotient</translation>
    </message>
    <message>
        <source>test</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>n = %1: below 6 there is no product of two distinct primes to factor.</source>
        <translation>n = %1: Unter 6 gibt es kein Produkt zweier verschiedener Primzahlen zu zerlegen.</translation>
    </message>
    <message>
        <source>e = %1 is not between 2 and n − 1 = %2, where the exponents of a key lie.</source>
        <translation>e = %1 liegt nicht zwischen 2 und n − 1 = %2, wo die Exponenten eines Schlüssels liegen.</translation>
    </message>
    <message>
        <source>none of the %1 convergents of e/n factors n = %2, so d is not below %3 ≈ %4, or the primes of n are far apart in size, or (n, e) is no RSA key.</source>
        <translation>Keiner der %1 Näherungsbrüche von e/n zerlegt n = %2, daher ist d nicht kleiner als %3 ≈ %4, oder die Primzahlen von n sind sehr verschieden groß, oder (n, e) ist kein RSA-Schlüssel.</translation>
    </message>
    <message>
        <source>Wiener: a small private exponent, found from (n, e) = (%1, %2) alone</source>
        <translation>Wiener: ein kleiner privater Exponent, allein aus (n, e) = (%1, %2) gefunden</translation>
    </message>
    <message>
        <source>The key&apos;s owner has e·d = 1 + k·φ for some whole k, and φ = n − (p + q) + 1 is close to n. Dividing by d·n shows that e/n is very close to k/d. When d &lt; %1 and q &lt; p &lt; 2q, it is so close (less than 1/(2%2) apart) that k/d is one of the convergents of the continued fraction of e/n (Legendre&apos;s theorem). Eve computes them one by one; for each she takes φ = (e·d − 1)/k, then p + q = n − φ + 1, and p and q as the roots of %3 − (p + q)·x + n = 0. The right convergent gives whole p and q with p·q = n.</source>
        <translation>Der Besitzer des Schlüssels hat e·d = 1 + k·φ für eine ganze Zahl k, und φ = n − (p + q) + 1 liegt nahe bei n. Teilen durch d·n zeigt, dass e/n sehr nahe bei k/d liegt. Wenn d &lt; %1 und q &lt; p &lt; 2q, liegt es so nahe (weniger als 1/(2%2) entfernt), dass k/d einer der Näherungsbrüche des Kettenbruchs von e/n ist (Satz von Legendre). Eve berechnet sie einen nach dem anderen; für jeden nimmt sie φ = (e·d − 1)/k, dann p + q = n − φ + 1, und p und q als die Lösungen von %3 − (p + q)·x + n = 0. Der richtige Näherungsbruch ergibt ganze Zahlen p und q mit p·q = n.</translation>
    </message>
    <message>
        <source>1. The continued fraction of e/n</source>
        <translation>1. Der Kettenbruch von e/n</translation>
    </message>
    <message>
        <source>Euclid&apos;s divisions of e by n give the quotients %1; each convergent k/d follows from the two before it (k = quotient·k′ + k″, the same for d).</source>
        <translation>Die Divisionen des euklidischen Algorithmus von e durch n ergeben die Quotienten %1; jeder Näherungsbruch k/d folgt aus den beiden davor (k = Quotient·k′ + k″, ebenso für d).</translation>
    </message>
    <message>
        <source>2. Each convergent tested</source>
        <translation>2. Jeder Näherungsbruch geprüft</translation>
    </message>
    <message>
        <source>The key resists this attack; that says nothing about the others. Break factors n directly.</source>
        <translation>Der Schlüssel widersteht diesem Angriff; über die anderen sagt das nichts. „Knacken“ zerlegt n direkt.</translation>
    </message>
    <message>
        <source>3. The convergent %1/%2</source>
        <translation>3. Der Näherungsbruch %1/%2</translation>
    </message>
    <message>
        <source>Eve has the private key (n, d) = (%1, %2) and the primes of n.</source>
        <translation>Eve hat den privaten Schlüssel (n, d) = (%1, %2) und die Primzahlen von n.</translation>
    </message>
    <message>
        <source>Here d = %1 is below the bound and the primes are of similar size (p &lt; 2q).</source>
        <translation>Hier ist d = %1 kleiner als die Schranke, und die Primzahlen sind ähnlich groß (p &lt; 2q).</translation>
    </message>
    <message>
        <source>Here d = %1 is below the bound and the primes are far apart (p &gt; 2q): the conditions are sufficient, not necessary, and the convergents found d anyway.</source>
        <translation>Hier ist d = %1 kleiner als die Schranke, und die Primzahlen sind sehr verschieden groß (p &gt; 2q): Die Bedingungen sind hinreichend, nicht notwendig, und die Näherungsbrüche fanden d trotzdem.</translation>
    </message>
    <message>
        <source>Here d = %1 is above the bound and the primes are of similar size (p &lt; 2q): the conditions are sufficient, not necessary, and the convergents found d anyway.</source>
        <translation>Hier ist d = %1 größer als die Schranke, und die Primzahlen sind ähnlich groß (p &lt; 2q): Die Bedingungen sind hinreichend, nicht notwendig, und die Näherungsbrüche fanden d trotzdem.</translation>
    </message>
    <message>
        <source>Here d = %1 is above the bound and the primes are far apart (p &gt; 2q): the conditions are sufficient, not necessary, and the convergents found d anyway.</source>
        <translation>Hier ist d = %1 größer als die Schranke, und die Primzahlen sind sehr verschieden groß (p &gt; 2q): Die Bedingungen sind hinreichend, nicht notwendig, und die Näherungsbrüche fanden d trotzdem.</translation>
    </message>
    <message>
        <source>Wiener&apos;s theorem guarantees it for d &lt; %1 ≈ %2 (here every d up to %3) with q &lt; p &lt; 2q.</source>
        <translation>Der Satz von Wiener garantiert ihn für d &lt; %1 ≈ %2 (hier jedes d bis %3) mit q &lt; p &lt; 2q.</translation>
    </message>
    <message>
        <source>Real keys take e = 65537 and d = %1 mod φ (or mod λ(n)), which is about as large as n, never small. A small d chosen to speed up decryption is unsafe: Boneh and Durfee extended the attack to d &lt; %2. Fast decryption uses the Chinese remainder theorem with d mod (p − 1) and d mod (q − 1) instead.</source>
        <translation>Echte Schlüssel nehmen e = 65537 und d = %1 mod φ (oder mod λ(n)), das etwa so groß wie n ist, nie klein. Ein kleines d, gewählt, um die Entschlüsselung zu beschleunigen, ist unsicher: Boneh und Durfee erweiterten den Angriff auf d &lt; %2. Schnelle Entschlüsselung nutzt stattdessen den chinesischen Restsatz mit d mod (p − 1) und d mod (q − 1).</translation>
    </message>
    <message>
        <source>p = q = %1: the two primes must differ.</source>
        <translation>p = q = %1: Die beiden Primzahlen müssen verschieden sein.</translation>
    </message>
    <message>
        <source>p = %1 and q = %2 are not two distinct primes (%3 is not prime).</source>
        <translation>p = %1 und q = %2 sind nicht zwei verschiedene Primzahlen (%3 ist keine Primzahl).</translation>
    </message>
    <message>
        <source>p·q = %1 does not fit in 63 bits.</source>
        <translation>p·q = %1 passt nicht in 63 Bit.</translation>
    </message>
    <message>
        <source>n = %1 is too small: %2 ≈ %3, so no d of 2 or more lies below it (n must exceed 81·%4 = 1296).</source>
        <translation>n = %1 ist zu klein: %2 ≈ %3, daher liegt kein d ab 2 darunter (n muss größer als 81·%4 = 1296 sein).</translation>
    </message>
    <message>
        <source>every d from 2 to %1 shares a factor with φ = %2, so none has an inverse e.</source>
        <translation>Jedes d von 2 bis %1 hat einen Faktor mit φ = %2 gemeinsam, daher hat keines ein Inverses e.</translation>
    </message>
    <message>
        <source>A key for Wiener&apos;s attack from p = %1 and q = %2</source>
        <translation>Ein Schlüssel für den Wiener-Angriff aus p = %1 und q = %2</translation>
    </message>
    <message>
        <source>d must be below %1 ≈ %2, that is 81·%3 &lt; n: the largest such d is %4 (81·%5 = %6 &lt; n ≤ 81·%7 = %8).</source>
        <translation>d muss kleiner als %1 ≈ %2 sein, d. h. 81·%3 &lt; n: Das größte solche d ist %4 (81·%5 = %6 &lt; n ≤ 81·%7 = %8).</translation>
    </message>
    <message>
        <source>d is the largest number up to %1 that shares no factor with φ (the largest, so that the attack has the most work to do), and e its inverse modulo φ:</source>
        <translation>d ist die größte Zahl bis %1 ohne gemeinsamen Faktor mit φ (die größte, damit der Angriff die meiste Arbeit hat), und e ihr Inverses modulo φ:</translation>
    </message>
    <message>
        <source>The public key is (n, e) = (%1, %2); the private exponent d = %3 is tiny beside n. Wiener&apos;s attack reads it from (n, e).</source>
        <translation>Der öffentliche Schlüssel ist (n, e) = (%1, %2); sein privater Exponent d = %3 ist winzig neben n. Der Wiener-Angriff liest ihn aus (n, e).</translation>
    </message>
    <message>
        <source>The primes are far apart: the larger is not below twice the smaller. Wiener&apos;s guarantee assumes q &lt; p &lt; 2q, so the attack may or may not find d for this key.</source>
        <translation>Die Primzahlen sind sehr verschieden groß: Die größere ist nicht kleiner als das Doppelte der kleineren. Wieners Garantie setzt q &lt; p &lt; 2q voraus, daher findet der Angriff d für diesen Schlüssel vielleicht, vielleicht auch nicht.</translation>
    </message>
</context>
<context>
    <name>explain/blocks</name>
    <message>
        <source>“%1” (%2)</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s)</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>each byte is a symbol whose value is its code, 0 to 255</source>
        <translation>jedes Byte ist ein Zeichen, dessen Wert sein Code ist, 0 bis 255</translation>
    </message>
    <message>
        <source>Space, A–Z</source>
        <comment>the alphabet of space and letters</comment>
        <translation>Leerzeichen, A–Z</translation>
    </message>
    <message>
        <source>in base %1, the alphabet&apos;s size (b-adic)</source>
        <translation>zur Basis %1, der Größe des Alphabets (b-adisch)</translation>
    </message>
    <message>
        <source>in base %1 (decimal pairs: each symbol is two decimal digits of m)</source>
        <translation>zur Basis %1 (Dezimalpaare: jedes Zeichen belegt zwei Dezimalstellen von m)</translation>
    </message>
    <message>
        <source>in base %1</source>
        <translation>zur Basis %1</translation>
    </message>
    <message>
        <source>With %1 = %2 ModPow gives 1 for every block.</source>
        <translation>Mit %1 = %2 ergibt ModPow für jeden Block 1.</translation>
    </message>
    <message>
        <source>With %1 = 1 ModPow keeps each block as it is.</source>
        <translation>Mit %1 = 1 lässt ModPow jeden Block, wie er ist.</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>Padding</translation>
    </message>
    <message>
        <source>%1 gives %2 each of the %3 times</source>
        <translation>%1 ergibt bei allen %3 Vorkommen %2</translation>
    </message>
    <message>
        <source>block “%1” (m = %2)</source>
        <translation>Block „%1“ (m = %2)</translation>
    </message>
    <message>
        <source>(highlighted: %1)</source>
        <translation>(hervorgehoben: %1)</translation>
    </message>
    <message>
        <source>With one symbol per block, encrypting is a substitution cipher: the same symbol always gives the same cipher value%1, so letter frequencies show through.</source>
        <translation>Mit einem Zeichen pro Block ist das Verschlüsseln eine Substitutionschiffre: Dasselbe Zeichen ergibt immer dieselbe Geheimzahl%1, daher scheinen die Buchstabenhäufigkeiten durch.</translation>
    </message>
    <message>
        <source>Blocks of several symbols hide single letters, though equal blocks still give equal values; real RSA adds random padding to each message (such as OAEP), so that equal messages encrypt to different values too.</source>
        <translation>Blöcke aus mehreren Zeichen verbergen einzelne Buchstaben, doch gleiche Blöcke ergeben weiterhin gleiche Werte; echtes RSA fügt jeder Nachricht ein zufälliges Padding hinzu (etwa OAEP), sodass auch gleiche Nachrichten zu verschiedenen Werten verschlüsselt werden.</translation>
    </message>
    <message>
        <source>With blocks of %1, a cipher value stands for a whole block, not for one letter: a repeated letter no longer gives a repeated cipher value of its own.</source>
        <translation>Bei Blöcken aus %1 steht eine Geheimzahl für einen ganzen Block, nicht für einen Buchstaben: Ein wiederholter Buchstabe ergibt keine eigene wiederholte Geheimzahl mehr.</translation>
    </message>
    <message>
        <source>Equal blocks still give equal cipher values%1: textbook RSA is deterministic, a substitution of whole blocks.</source>
        <translation>Gleiche Blöcke ergeben weiterhin gleiche Geheimzahlen%1: Lehrbuch-RSA ist deterministisch, eine Substitution ganzer Blöcke.</translation>
    </message>
    <message>
        <source>Real RSA adds random padding to each message (such as OAEP), so that equal messages encrypt to different values too.</source>
        <translation>Echtes RSA fügt jeder Nachricht ein zufälliges Padding hinzu (etwa OAEP), sodass auch gleiche Nachrichten zu verschiedenen Werten verschlüsselt werden.</translation>
    </message>
    <message>
        <source>Alphabet %1: %2 (%3).</source>
        <translation>Alphabet %1: %2 (%3).</translation>
    </message>
    <message>
        <source>Each symbol is one block: m = %1, its value.</source>
        <translation>Jedes Zeichen ist ein Block: m = %1, sein Wert.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>A block of %1 with values %2 is the number %3, %4.</source>
        <translation>Ein Block aus %1 mit den Werten %2 ist die Zahl %3, %4.</translation>
    </message>
    <message>
        <source>Each block must be below n as a message is: the greatest, every symbol %1, is %2, below %3; the longest blocks for this n have %4 (%5 reach %6).</source>
        <translation>Jeder Block muss wie eine Nachricht unter n liegen: Der größte, aus lauter %1, ist %2, unter %3; die längsten Blöcke für dieses n haben %4 (%5 erreichen %6).</translation>
    </message>
    <message>
        <source>“%1” (value 0)</source>
        <translation>„%1“ (Wert 0)</translation>
    </message>
    <message>
        <source>The text is empty, so there are no blocks: textbook padding adds nothing.</source>
        <translation>Der Klartext ist leer, daher gibt es keine Blöcke: Das Lehrbuch-Padding fügt nichts hinzu.</translation>
    </message>
    <message numerus="yes">
        <source>The text&apos;s %1 fill %Ln block(s) exactly, so textbook padding adds nothing.</source>
        <translation>
            <numerusform>Die %1 des Klartexts füllen genau %Ln Block, daher fügt das Lehrbuch-Padding nichts hinzu.</numerusform>
            <numerusform>Die %1 des Klartexts füllen genau %Ln Blöcke, daher fügt das Lehrbuch-Padding nichts hinzu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text&apos;s %1 leave %2 for block %3, the last; textbook padding fills it with %n × %4: %5. Decrypting gives them back as part of the text: the reader sees where the message ends.</source>
        <translation>
            <numerusform>Die %1 des Klartexts lassen %2 für Block %3, den letzten; das Lehrbuch-Padding füllt ihn mit %n × %4 auf: %5. Das Entschlüsseln gibt es als Teil des Klartexts zurück: Wer liest, sieht, wo die Nachricht endet.</numerusform>
            <numerusform>Die %1 des Klartexts lassen %2 für Block %3, den letzten; das Lehrbuch-Padding füllt ihn mit %n × %4 auf: %5. Das Entschlüsseln gibt sie als Teil des Klartexts zurück: Wer liest, sieht, wo die Nachricht endet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The text is empty, so its only block is padding: %1.</source>
        <translation>Der Klartext ist leer, daher ist sein einziger Block Padding: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The text&apos;s %1 fill %Ln block(s) exactly, so a whole block of padding follows, block %2: %3.</source>
        <translation>
            <numerusform>Die %1 des Klartexts füllen genau %Ln Block, daher folgt ein ganzer Block Padding, Block %2: %3.</numerusform>
            <numerusform>Die %1 des Klartexts füllen genau %Ln Blöcke, daher folgt ein ganzer Block Padding, Block %2: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The text&apos;s %1 leave %2 for block %3, the last; a symbol of value 1 follows them, then 0s up to %4: %5.</source>
        <translation>Die %1 des Klartexts lassen %2 für Block %3, den letzten; ihnen folgt ein Zeichen mit dem Wert 1, dann Nullen bis zu %4: %5.</translation>
    </message>
    <message>
        <source>Decrypting takes off the last block&apos;s trailing 0s and then its 1, which gives back the text exactly, whatever its length, also when it ends in %1.</source>
        <translation>Das Entschlüsseln nimmt die Nullen am Ende des letzten Blockes und dann seine 1 ab; das gibt den Klartext genau zurück, wie lang er auch ist, auch wenn er auf %1 endet.</translation>
    </message>
    <message>
        <source>Encrypting the text in blocks of %1: c = %2</source>
        <translation>Verschlüsseln des Klartexts in Blöcken aus %1: c = %2</translation>
    </message>
    <message>
        <source>Decrypting the numbers in blocks of %1: m = %2</source>
        <translation>Entschlüsseln der Zahlen in Blöcken aus %1: m = %2</translation>
    </message>
    <message>
        <source>The text is empty: nothing to encrypt.</source>
        <translation>Der Klartext ist leer: nichts zu verschlüsseln.</translation>
    </message>
    <message>
        <source>Each block m is one message: c = %1, written as a decimal number.</source>
        <translation>Jeder Block m ist eine Nachricht: c = %1, geschrieben als Dezimalzahl.</translation>
    </message>
    <message>
        <source>block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>symbols</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>The text has %1 symbols in %2 blocks; the table shows the first %3.</source>
        <translation>Der Klartext hat %1 Zeichen in %2 Blöcken; die Tabelle zeigt die ersten %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) at or above n = %1 (marked): %2. Encryption sees only m mod %1, so they come back as m mod %1, not as themselves.</source>
        <translation>
            <numerusform>%Ln Zeichen liegt bei n = %1 oder darüber (markiert): %2. Die Verschlüsselung sieht nur m mod %1, daher kommt es als m mod %1 zurück, nicht als es selbst.</numerusform>
            <numerusform>%Ln Zeichen liegen bei n = %1 oder darüber (markiert): %2. Die Verschlüsselung sieht nur m mod %1, daher kommen sie als m mod %1 zurück, nicht als sie selbst.</numerusform>
        </translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>There are no numbers: nothing to decrypt.</source>
        <translation>Es gibt keine Zahlen: nichts zu entschlüsseln.</translation>
    </message>
    <message>
        <source>Each number c is one block: m = %1, the value of one symbol.</source>
        <translation>Jede Zahl c ist ein Block: m = %1, der Wert eines Zeichens.</translation>
    </message>
    <message>
        <source>Each number c of the Cipher is one block: m = %1, the value of one symbol.</source>
        <translation>Jede Zahl c im Geheimtext ist ein Block: m = %1, der Wert eines Zeichens.</translation>
    </message>
    <message>
        <source>Each number c of %3 is one block: m = %1, the value of one symbol.</source>
        <translation>Jede Zahl c (gelesen: %3) ist ein Block: m = %1, der Wert eines Zeichens.</translation>
    </message>
    <message>
        <source>Each number c is one block: m = %1, whose %4 digits in base %2 are the values of its symbols.</source>
        <translation>Jede Zahl c ist ein Block: m = %1, dessen %4 Stellen zur Basis %2 die Werte seiner Zeichen sind.</translation>
    </message>
    <message>
        <source>Each number c of the Cipher is one block: m = %1, whose %4 digits in base %2 are the values of its symbols.</source>
        <translation>Jede Zahl c im Geheimtext ist ein Block: m = %1, dessen %4 Stellen zur Basis %2 die Werte seiner Zeichen sind.</translation>
    </message>
    <message>
        <source>Each number c of %3 is one block: m = %1, whose %4 digits in base %2 are the values of its symbols.</source>
        <translation>Jede Zahl c (gelesen: %3) ist ein Block: m = %1, dessen %4 Stellen zur Basis %2 die Werte seiner Zeichen sind.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>not a block</source>
        <translation>kein Block</translation>
    </message>
    <message>
        <source>The cipher has %1 numbers; the table shows the first %2.</source>
        <translation>Der Geheimtext hat %1 Zahlen; die Tabelle zeigt die ersten %2.</translation>
    </message>
    <message>
        <source>The Cipher has %1 numbers; the table shows the first %2.</source>
        <translation>Der Geheimtext hat %1 Zahlen; die Tabelle zeigt die ersten %2.</translation>
    </message>
    <message>
        <source>%3 has %1 numbers; the table shows the first %2.</source>
        <translation>%3: %1 Zahlen; die Tabelle zeigt die ersten %2.</translation>
    </message>
    <message>
        <source>The last number, %1, gives m = %2: %3.</source>
        <translation>Die letzte Zahl, %1, ergibt m = %2: %3.</translation>
    </message>
    <message>
        <source>Textbook padding is part of the text: the whole block is kept.</source>
        <translation>Lehrbuch-Padding gehört zum Klartext: Der ganze Block bleibt erhalten.</translation>
    </message>
    <message>
        <source>Textbook padding is part of the text: the whole block is kept, its %1 × %2 at the end may be the sender&apos;s filling.</source>
        <translation>Lehrbuch-Padding gehört zum Klartext: Der ganze Block bleibt erhalten, seine %1 × %2 am Ende können die Auffüllung des Absenders sein.</translation>
    </message>
    <message>
        <source>It does not end in a 1 followed only by 0s, so it carries no padding (the cipher was padded otherwise, or not at all) and is kept whole.</source>
        <translation>Der Block endet nicht auf eine 1, der nur Nullen folgen; er trägt daher kein Padding (der Geheimtext wurde anders oder gar nicht aufgefüllt) und bleibt ganz erhalten.</translation>
    </message>
    <message>
        <source>Its padding, the 1 and the 0s after it, is taken off, leaving nothing: the whole block is padding.</source>
        <translation>Das Padding des Blockes, die 1 und die Nullen danach, wird abgenommen; übrig bleibt nichts: Der ganze Block ist Padding.</translation>
    </message>
    <message>
        <source>Its padding, the 1 and the 0s after it, is taken off, leaving “%1”.</source>
        <translation>Das Padding des Blockes, die 1 und die Nullen danach, wird abgenommen; übrig bleibt „%1“.</translation>
    </message>
    <message>
        <source>%1: the command refuses the cipher.</source>
        <translation>%1: Der Befehl weist den Geheimtext zurück.</translation>
    </message>
</context>
<context>
    <name>explain/classroom</name>
    <message>
        <source>What travels in the class</source>
        <translation>Was in der Klasse übertragen wird</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) in the class.</source>
        <translation>
            <numerusform>%n Mitglied ist in der Klasse.</numerusform>
            <numerusform>%n Mitglieder sind in der Klasse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only public parts cross the network: each member&apos;s name and public key (n, e), the cipher numbers a member sends with the block form they were made in, and signed messages with their signatures.</source>
        <translation>Nur öffentliche Teile gehen über das Netz: von jedem Mitglied der Name und der öffentliche Schlüssel (n, e), die Geheimzahlen, die ein Mitglied sendet, mit der Blockform, in der sie entstanden, und signierte Nachrichten mit ihren Signaturen.</translation>
    </message>
    <message>
        <source>No frame has a field for d, p, q or φ, and no window sends them.</source>
        <translation>Kein Datenrahmen hat ein Feld für d, p, q oder φ, und kein Fenster sendet sie.</translation>
    </message>
    <message>
        <source>The teacher&apos;s window writes the sender of every message itself: nobody can send in another&apos;s name.</source>
        <translation>Das Fenster der Lehrkraft trägt den Absender jeder Nachricht selbst ein: Niemand kann im Namen eines anderen senden.</translation>
    </message>
    <message>
        <source>What Eve sees</source>
        <translation>Was Eve sieht</translation>
    </message>
    <message>
        <source>Eve gets a copy of every message: its numbers and whom it is for, and from the roster that member&apos;s n and e.</source>
        <translation>Eve bekommt eine Kopie jeder Nachricht: ihre Zahlen und für wen sie ist, und aus der Teilnehmerliste n und e dieses Mitglieds.</translation>
    </message>
    <message>
        <source>Against keys of this program&apos;s size that is all she needs: a modulus of at most 19 digits is factored in a fraction of a second (Factor n on the Attacks page does it), and with p and q she computes φ and d as the owner did.</source>
        <translation>Gegen Schlüssel in der Größe dieses Programms ist das alles, was sie braucht: Ein Modul mit höchstens 19 Stellen ist in Sekundenbruchteilen faktorisiert („n zerlegen“ auf der Seite „Angriffe“ tut es), und mit p und q berechnet sie φ und d, wie es der Besitzer tat.</translation>
    </message>
    <message>
        <source>Real RSA sends the same public parts, but its modulus has 617 digits (2048 bits) or more: no known method factors it, so the same copies tell Eve nothing.</source>
        <translation>Echtes RSA sendet dieselben öffentlichen Teile, aber sein Modul hat 617 Stellen (2048 Bit) oder mehr: Kein bekanntes Verfahren kann ihn faktorisieren, daher verraten dieselben Kopien Eve nichts.</translation>
    </message>
    <message>
        <source>Eve gets no copies until the teacher lets her listen (Let Eve listen).</source>
        <translation>Eve bekommt keine Kopien, bis die Lehrkraft sie mithören lässt („Eve mithören lassen“).</translation>
    </message>
</context>
<context>
    <name>explain/document</name>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>explain/euclid</name>
    <message>
        <source>gcd(%1, %2) = %3, not 1: %1 has no inverse modulo %2.</source>
        <translation>ggT(%1, %2) = %3, nicht 1: %1 hat kein Inverses modulo %2.</translation>
    </message>
    <message>
        <source>Modulo 1 every number is 0, so every %1 is an inverse: %1 = 1.</source>
        <translation>Modulo 1 ist jede Zahl 0, daher ist jedes %1 ein Inverses: %1 = 1.</translation>
    </message>
    <message>
        <source>Check: %1·%2 = %3 = %4·%5 + 1</source>
        <translation>Probe: %1·%2 = %3 = %4·%5 + 1</translation>
    </message>
</context>
<context>
    <name>explain/exercise</name>
    <message>
        <source>Right: %1.</source>
        <translation>Richtig: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <translation>Falsch: %1.</translation>
    </message>
    <message>
        <source>that is (p − 1)(q − 1), which is φ; n = p · q = %1</source>
        <translation>Das ist (p − 1)(q − 1), und das ist φ; n = p · q = %1</translation>
    </message>
    <message>
        <source>that is p + q; n = p · q = %1</source>
        <translation>Das ist p + q; n = p · q = %1</translation>
    </message>
    <message>
        <source>n = p · q = %1; multiply again</source>
        <translation>n = p · q = %1; multipliziere noch einmal</translation>
    </message>
    <message>
        <source>that is p · q − 1; %1, one less than each prime, multiplied</source>
        <translation>Das ist p · q − 1; %1, jede Primzahl um eins verringert, multipliziert</translation>
    </message>
    <message>
        <source>that is p · q, which is n; %1</source>
        <translation>Das ist p · q, und das ist n; %1</translation>
    </message>
    <message>
        <source>that is p · q − p − q; (p − 1)(q − 1) = p · q − p − q + 1</source>
        <translation>Das ist p · q − p − q; (p − 1)(q − 1) = p · q − p − q + 1</translation>
    </message>
    <message>
        <source>that is λ = lcm(p − 1, q − 1); this exercise asks for %1</source>
        <translation>Das ist λ = kgV(p − 1, q − 1); diese Übung fragt nach %1</translation>
    </message>
    <message>
        <source>%1 = %2; multiply again</source>
        <translation>%1 = %2; multipliziere noch einmal</translation>
    </message>
    <message>
        <source>d is the inverse of e modulo φ: e · d ≡ 1 (mod φ)</source>
        <translation>d ist das Inverse von e modulo φ: e · d ≡ 1 (mod φ)</translation>
    </message>
    <message>
        <source>d is negative; add φ to it until it is positive, as the last step of extended Euclid does</source>
        <translation>d ist negativ; addiere φ, bis es positiv ist, wie es der letzte Schritt des erweiterten euklidischen Algorithmus tut</translation>
    </message>
    <message>
        <source>d is a positive number; %1</source>
        <translation>d ist eine positive Zahl; %1</translation>
    </message>
    <message>
        <source>λ = lcm(p − 1, q − 1) = lcm(%1, %2) = %3</source>
        <translation>λ = kgV(p − 1, q − 1) = kgV(%1, %2) = %3</translation>
    </message>
    <message>
        <source>e · d ≡ 1 (mod φ), though d is larger than it needs to be: the smallest such d is %1</source>
        <translation>e · d ≡ 1 (mod φ), doch d ist größer als nötig: Das kleinste solche d ist %1</translation>
    </message>
    <message>
        <source>e · d ≡ 1 modulo %1, which is the λ convention of some textbooks; such a d decrypts every message too. This exercise’s d, the inverse modulo φ as the key lists give it, is %2</source>
        <translation>e · d ≡ 1 modulo %1, das ist die λ-Konvention mancher Lehrbücher; auch ein solches d entschlüsselt jede Nachricht. Das d dieser Übung, das Inverse modulo φ, wie es die Schlüssellisten angeben, ist %2</translation>
    </message>
    <message>
        <source>that is e itself; %1</source>
        <translation>Das ist e selbst; %1</translation>
    </message>
    <message>
        <source>that is the inverse of e modulo n; d is the inverse modulo φ = (p − 1)(q − 1)</source>
        <translation>Das ist das Inverse von e modulo n; d ist das Inverse modulo φ = (p − 1)(q − 1)</translation>
    </message>
    <message>
        <source>that is the inverse of e modulo p · q − 1; d is the inverse modulo φ = (p − 1)(q − 1)</source>
        <translation>Das ist das Inverse von e modulo p · q − 1; d ist das Inverse modulo φ = (p − 1)(q − 1)</translation>
    </message>
    <message>
        <source>%1 · %2 mod %3 = %4, not 1; %5</source>
        <translation>%1 · %2 mod %3 = %4, nicht 1; %5</translation>
    </message>
    <message>
        <source>e · d mod φ is not 1; %1. Check φ first</source>
        <translation>e · d mod φ ist nicht 1; %1. Prüfe zuerst φ</translation>
    </message>
    <message>
        <source>a result modulo n is from 0 to n − 1; %1</source>
        <translation>Ein Ergebnis modulo n liegt zwischen 0 und n − 1; %1</translation>
    </message>
    <message>
        <source>reduce it modulo n: the result is below n</source>
        <translation>Reduziere es modulo n: Das Ergebnis liegt unter n</translation>
    </message>
    <message>
        <source>that is %1 mod n, with the private d; encrypting takes the public e: %2</source>
        <translation>Das ist %1 mod n, mit dem privaten d; zum Verschlüsseln nimmt man das öffentliche e: %2</translation>
    </message>
    <message>
        <source>that is %1 mod n, with the public e; decrypting takes the private d: %2</source>
        <translation>Das ist %1 mod n, mit dem öffentlichen e; zum Entschlüsseln nimmt man das private d: %2</translation>
    </message>
    <message>
        <source>that is m · e mod n; e is an exponent: %1, m multiplied by itself e times</source>
        <translation>Das ist m · e mod n; e ist ein Exponent: %1, m e-mal mit sich selbst multipliziert</translation>
    </message>
    <message>
        <source>%1; square and multiply: %2, %3, %4, %5, … each modulo n, then multiply those whose exponents add up to %6. Check d first</source>
        <translation>%1; Square-and-Multiply: %2, %3, %4, %5, … jeweils modulo n, dann multipliziere die, deren Exponenten zusammen %6 ergeben. Prüfe zuerst d</translation>
    </message>
    <message>
        <source>%1; square and multiply: %2, %3, %4, %5, … each modulo n, then multiply those whose exponents add up to %6</source>
        <translation>%1; Square-and-Multiply: %2, %3, %4, %5, … jeweils modulo n, dann multipliziere die, deren Exponenten zusammen %6 ergeben</translation>
    </message>
    <message>
        <source>the cipher c</source>
        <translation>der Geheimtext c</translation>
    </message>
    <message>
        <source>the plain m′</source>
        <translation>der Klartext m′</translation>
    </message>
    <message>
        <source>The exercise: p = %1, q = %2, e = %3, m = %4, c′ = %5</source>
        <translation>Die Übung: p = %1, q = %2, e = %3, m = %4, c′ = %5</translation>
    </message>
    <message>
        <source>No answer is shown yet: check yours, or reveal them.</source>
        <translation>Noch ist keine Antwort zu sehen: Prüfe deine oder decke sie auf.</translation>
    </message>
    <message>
        <source>%1  (its working uses n and d, which show once checked right or revealed)</source>
        <translation>%1  (der Rechenweg braucht n und d, die erscheinen, sobald sie als richtig geprüft oder aufgedeckt sind)</translation>
    </message>
    <message>
        <source>%1  (its working uses %2, which shows once checked right or revealed)</source>
        <translation>%1  (der Rechenweg braucht %2, das erscheint, sobald es als richtig geprüft oder aufgedeckt ist)</translation>
    </message>
    <message>
        <source>d is the inverse of e = %1 modulo φ = %2, by extended Euclid:</source>
        <translation>d ist das Inverse von e = %1 modulo φ = %2, mit dem erweiterten euklidischen Algorithmus:</translation>
    </message>
    <message>
        <source>With λ = lcm(p − 1, q − 1) = %1 in place of φ, as some textbooks take it, d = %2 mod %1 = %3, which decrypts every message too.</source>
        <translation>Mit λ = kgV(p − 1, q − 1) = %1 anstelle von φ, wie manche Lehrbücher es nehmen, ist d = %2 mod %1 = %3, und auch das entschlüsselt jede Nachricht.</translation>
    </message>
    <message>
        <source>c = %1 mod n by square and multiply:</source>
        <translation>c = %1 mod n mit Square-and-Multiply:</translation>
    </message>
    <message>
        <source>m′ = %1 mod n by square and multiply:</source>
        <translation>m′ = %1 mod n mit Square-and-Multiply:</translation>
    </message>
    <message>
        <source>Right at the first try: %1 of %2 · right later: %3 · revealed: %4</source>
        <translation>Beim ersten Versuch richtig: %1 von %2 · später richtig: %3 · aufgedeckt: %4</translation>
    </message>
</context>
<context>
    <name>explain/format</name>
    <message>
        <source>Plain Number %1</source>
        <translation>Klarzahl %1</translation>
    </message>
    <message>
        <source>Chiper Number %1</source>
        <translation>Geheimzahl %1</translation>
    </message>
    <message numerus="yes">
        <source>%1… (%Ln characters)</source>
        <translation>
            <numerusform>%1… (%Ln Zeichen)</numerusform>
            <numerusform>%1… (%Ln Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 µs</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>less than 0.1 µs</source>
        <translation>weniger als 0,1 µs</translation>
    </message>
</context>
<context>
    <name>explain/glossary</name>
    <message>
        <source>b-adic</source>
        <translation>b-adisch</translation>
    </message>
    <message>
        <source>b-adic</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>b-adischen|b-adische|b-adisch</translation>
    </message>
    <message>
        <source>A block of symbols read as the digits of one number in base b, the alphabet&apos;s size, just as the digits 4 and 2 read as 42 in base 10.</source>
        <translation>Ein Zeichenblock, gelesen als die Ziffern einer einzigen Zahl zur Basis b, der Größe des Alphabets, so wie die Ziffern 4 und 2 zur Basis 10 die Zahl 42 ergeben.</translation>
    </message>
    <message>
        <source>gcd</source>
        <translation>ggT</translation>
    </message>
    <message>
        <source>gcd</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>ggT</translation>
    </message>
    <message>
        <source>The greatest common divisor: the largest number that divides both numbers, such as gcd(12, 18) = 6.</source>
        <translation>Der größte gemeinsame Teiler: die größte Zahl, die beide Zahlen teilt, etwa ggT(12, 18) = 6.</translation>
    </message>
    <message>
        <source>coprime</source>
        <translation>teilerfremd</translation>
    </message>
    <message>
        <source>coprime</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>teilerfremden|teilerfremde|teilerfremd</translation>
    </message>
    <message>
        <source>Two numbers are coprime when no number but 1 divides both, that is when their gcd is 1: 8 and 15 are coprime, 8 and 12 are not.</source>
        <translation>Zwei Zahlen sind teilerfremd, wenn außer 1 keine Zahl beide teilt, ihr ggT somit 1 ist: 8 und 15 sind teilerfremd, 8 und 12 nicht.</translation>
    </message>
    <message>
        <source>lcm</source>
        <translation>kgV</translation>
    </message>
    <message>
        <source>lcm</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>kgV</translation>
    </message>
    <message>
        <source>The least common multiple: the smallest number that both numbers divide, such as lcm(4, 6) = 12.</source>
        <translation>Das kleinste gemeinsame Vielfache: die kleinste Zahl, die von beiden Zahlen geteilt wird, etwa kgV(4, 6) = 12.</translation>
    </message>
    <message>
        <source>λ (lambda)</source>
        <translation>λ (Lambda)</translation>
    </message>
    <message>
        <source>λ</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>λ</translation>
    </message>
    <message>
        <source>λ(n) is the smallest exponent L such that every number that shares no factor with n, raised to the power L, leaves the remainder 1 modulo n; for n = p · q it is lcm(p − 1, q − 1), which divides φ.</source>
        <translation>λ(n) ist der kleinste Exponent L, für den jede Zahl ohne gemeinsamen Faktor mit n, hoch L genommen, modulo n den Rest 1 lässt; für n = p · q ist es kgV(p − 1, q − 1), ein Teiler von φ.</translation>
    </message>
    <message>
        <source>primitive root</source>
        <translation>Primitivwurzel</translation>
    </message>
    <message>
        <source>primitive roots|primitive root</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>Primitivwurzeln|Primitivwurzel</translation>
    </message>
    <message>
        <source>A number g whose powers g¹, g², g³, … up to the power p − 1, taken modulo a prime p, give every number from 1 to p − 1, each once (3 modulo 7 gives 3, 2, 6, 4, 5, 1).</source>
        <translation>Eine Zahl g, deren Potenzen g¹, g², g³, … bis zur Potenz p − 1, modulo einer Primzahl p genommen, jede Zahl von 1 bis p − 1 genau einmal ergeben (3 modulo 7 ergibt 3, 2, 6, 4, 5, 1).</translation>
    </message>
    <message>
        <source>Chinese remainder theorem (CRT)</source>
        <translation>chinesischer Restsatz (CRT)</translation>
    </message>
    <message>
        <source>Chinese remainder theorem|CRT</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>chinesischen Restsatzes|chinesischen Restsatz|chinesischer Restsatz|CRT</translation>
    </message>
    <message>
        <source>When you know the remainders of a number modulo numbers that share no factor (such as p and q), exactly one number below their product has these remainders, and it can be worked out from them.</source>
        <translation>Kennst du die Reste einer Zahl modulo Zahlen ohne gemeinsamen Faktor (etwa p und q), dann hat genau eine Zahl unter ihrem Produkt diese Reste, und sie lässt sich aus ihnen berechnen.</translation>
    </message>
    <message>
        <source>Bezout&apos;s identity</source>
        <translation>Lemma von Bézout</translation>
    </message>
    <message>
        <source>Bezout</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>Bézout|Bezout</translation>
    </message>
    <message>
        <source>For two whole numbers u and v, extended Euclid finds whole numbers a and b (one of them usually negative) with a · u + b · v = gcd(u, v).</source>
        <translation>Zu zwei ganzen Zahlen u und v findet der erweiterte euklidische Algorithmus ganze Zahlen a und b (meist ist eine davon negativ) mit a · u + b · v = ggT(u, v).</translation>
    </message>
    <message>
        <source>Pollard&apos;s rho</source>
        <translation>Pollards Rho-Methode</translation>
    </message>
    <message>
        <source>Pollard&apos;s rho|Pollard’s rho</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>Pollards Rho-Methode|Pollard-Rho-Methode|Pollard-Rho|Pollard&apos;s rho|Pollard’s rho</translation>
    </message>
    <message>
        <source>A way to find a prime factor p of n: repeat x → x² + c mod n until two values are equal modulo p, which the gcd of their difference and n shows after about √p steps.</source>
        <translation>Ein Weg, einen Primfaktor p von n zu finden: Wiederhole x → x² + c mod n, bis zwei Werte modulo p gleich sind, was der ggT ihrer Differenz und n nach etwa √p Schritten zeigt.</translation>
    </message>
    <message>
        <source>continued fraction</source>
        <translation>Kettenbruch</translation>
    </message>
    <message>
        <source>continued fractions|continued fraction</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>Kettenbrüchen|Kettenbrüche|Kettenbruches|Kettenbruchs|Kettenbruch</translation>
    </message>
    <message>
        <source>A fraction written as a whole number plus 1 over (a whole number plus 1 over …), as Euclid&apos;s algorithm gives it: 43/30 = 1 + 1/(2 + 1/(3 + 1/4)).</source>
        <translation>Ein Bruch, geschrieben als ganze Zahl plus 1 durch (eine ganze Zahl plus 1 durch …), wie ihn der euklidische Algorithmus liefert: 43/30 = 1 + 1/(2 + 1/(3 + 1/4)).</translation>
    </message>
    <message>
        <source>convergent</source>
        <translation>Näherungsbruch</translation>
    </message>
    <message>
        <source>convergents|convergent</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>Näherungsbrüchen|Näherungsbrüche|Näherungsbruches|Näherungsbruchs|Näherungsbruch</translation>
    </message>
    <message>
        <source>One of the fractions a continued fraction gives when it is cut short; each is closer to the number than the one before.</source>
        <translation>Einer der Brüche, die ein Kettenbruch liefert, wenn man ihn vorzeitig abbricht; jeder liegt näher an der Zahl als der vorige.</translation>
    </message>
    <message>
        <source>batch GCD</source>
        <translation>Batch-GCD</translation>
    </message>
    <message>
        <source>batch GCD</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>Batch-GCD|batch GCD</translation>
    </message>
    <message>
        <source>The gcd of every modulus of a list with the product of all the others, found for all of them at once with a product tree and a remainder tree instead of one gcd for each pair.</source>
        <translation>Der ggT jedes Moduls einer Liste mit dem Produkt aller anderen, für alle auf einmal mit einem Produktbaum und einem Restbaum berechnet statt mit einem ggT für jedes Paar.</translation>
    </message>
    <message>
        <source>product tree</source>
        <translation>Produktbaum</translation>
    </message>
    <message>
        <source>product trees|product tree</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>Produktbäumen|Produktbäume|Produktbaumes|Produktbaums|Produktbaum</translation>
    </message>
    <message>
        <source>The numbers multiplied in pairs, those products again in pairs, and so on up to the product of all of them.</source>
        <translation>Die Zahlen paarweise multipliziert, diese Produkte wieder paarweise und so weiter bis zum Produkt aller Zahlen.</translation>
    </message>
    <message>
        <source>remainder tree</source>
        <translation>Restbaum</translation>
    </message>
    <message>
        <source>remainder trees|remainder tree</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>Restbäumen|Restbäume|Restbaumes|Restbaums|Restbaum</translation>
    </message>
    <message>
        <source>Going back down a product tree: the product of all the numbers is taken modulo each node&apos;s square in turn, which is quicker than modulo each number&apos;s square from the top.</source>
        <translation>Der Weg durch einen Produktbaum zurück nach unten: Das Produkt aller Zahlen wird der Reihe nach modulo dem Quadrat jedes Knotens genommen, was schneller geht als von oben modulo dem Quadrat jeder einzelnen Zahl.</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>A hash function: it turns a message of any length into 256 bits (64 hexadecimal digits), and any change to the message changes them beyond recognition.</source>
        <translation>Eine Hashfunktion: Sie macht aus einer Nachricht beliebiger Länge 256 Bit (64 hexadezimale Ziffern), und jede Änderung der Nachricht verändert sie bis zur Unkenntlichkeit.</translation>
    </message>
    <message>
        <source>OAEP</source>
        <translation>OAEP</translation>
    </message>
    <message>
        <source>OAEP</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>OAEP</translation>
    </message>
    <message>
        <source>Optimal Asymmetric Encryption Padding: real RSA&apos;s way of mixing fresh random bytes into a message before encrypting it, so that the same message gives a different cipher each time.</source>
        <translation>Optimal Asymmetric Encryption Padding: das Verfahren des echten RSA, vor der Verschlüsselung frische Zufallsbytes in eine Nachricht zu mischen, sodass dieselbe Nachricht jedes Mal einen anderen Geheimtext ergibt.</translation>
    </message>
    <message>
        <source>PKCS #1 v1.5</source>
        <translation>PKCS #1 v1.5</translation>
    </message>
    <message>
        <source>PKCS #1 v1.5|PKCS#1 v1.5</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>PKCS #1 v1.5|PKCS#1 v1.5</translation>
    </message>
    <message>
        <source>An older standard that pads a message with random bytes, or a signature&apos;s hash with fixed bytes, to the length of n before RSA is applied.</source>
        <translation>Ein älterer Standard, der eine Nachricht mit Zufallsbytes oder den Hashwert einer Signatur mit festen Bytes auf die Länge von n auffüllt, bevor RSA angewandt wird.</translation>
    </message>
    <message>
        <source>PSS</source>
        <translation>PSS</translation>
    </message>
    <message>
        <source>RSA-PSS|PSS</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>RSA-PSS|PSS</translation>
    </message>
    <message>
        <source>The Probabilistic Signature Scheme: real RSA&apos;s way of mixing a message&apos;s hash with fresh random bytes (a salt) before signing it, so that the same message gets a different signature each time.</source>
        <translation>Das probabilistische Signaturverfahren PSS: das Verfahren des echten RSA, den Hashwert einer Nachricht vor dem Signieren mit frischen Zufallsbytes (einem Salt) zu mischen, sodass dieselbe Nachricht jedes Mal eine andere Signatur bekommt.</translation>
    </message>
    <message>
        <source>MGF1</source>
        <translation>MGF1</translation>
    </message>
    <message>
        <source>MGF1</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>MGF1</translation>
    </message>
    <message>
        <source>The mask generation function of OAEP and PSS: it stretches a short value into as many bytes as the padding needs, by hashing it together with a counter 0, 1, 2 and so on.</source>
        <translation>Die Maskenerzeugungsfunktion von OAEP und PSS: Sie dehnt einen kurzen Wert auf so viele Bytes, wie das Padding braucht, indem sie ihn zusammen mit einem Zähler 0, 1, 2 und so weiter hasht.</translation>
    </message>
    <message>
        <source>Miller–Rabin</source>
        <translation>Miller-Rabin-Test</translation>
    </message>
    <message>
        <source>Miller–Rabin|Miller-Rabin</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>Miller-Rabin-Tests|Miller-Rabin-Test|Miller–Rabin|Miller-Rabin</translation>
    </message>
    <message>
        <source>A quick test for primes: for a few random numbers a it checks, in a stricter form, that a to the power n − 1 leaves the remainder 1 modulo n, as it does for every prime n; a number that passes many rounds is almost certainly prime.</source>
        <translation>Ein schneller Primzahltest: Für einige zufällige Zahlen a prüft er in strengerer Form, ob a hoch n − 1 modulo n den Rest 1 lässt, wie es für jede Primzahl n gilt; eine Zahl, die viele Runden besteht, ist fast sicher eine Primzahl.</translation>
    </message>
    <message>
        <source>PEM</source>
        <translation>PEM</translation>
    </message>
    <message>
        <source>PEM</source>
        <comment>forms, longest first, separated by |</comment>
        <translation>PEM</translation>
    </message>
    <message>
        <source>A text form of a key file: its bytes in base64 between a line such as -----BEGIN PUBLIC KEY----- and its END line.</source>
        <translation>Eine Textform einer Schlüsseldatei: ihre Bytes in Base64 zwischen einer Zeile wie -----BEGIN …----- (etwa für einen öffentlichen Schlüssel) und ihrer END-Zeile.</translation>
    </message>
    <message>
        <source>Words used above</source>
        <translation>Verwendete Fachbegriffe</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>explain/keys</name>
    <message>
        <source>Counting them: of the %1 numbers from 1 to %1, %2 are not divisible by %3 (%4 in every %3)</source>
        <translation>Gezählt: Von den %1 Zahlen von 1 bis %1 sind %2 nicht durch %3 teilbar (%4 von je %3)</translation>
    </message>
    <message>
        <source>; of those, %1 are not divisible by %2 (%3 in every %2)</source>
        <translation>; davon sind %1 nicht durch %2 teilbar (%3 von je %2)</translation>
    </message>
    <message>
        <source>Generate: the keys of p = %1 and q = %2</source>
        <translation>Erzeugen: die Schlüssel zu p = %1 und q = %2</translation>
    </message>
    <message>
        <source>%1 is prime</source>
        <translation>%1 ist eine Primzahl</translation>
    </message>
    <message>
        <source>p and q are not two distinct primes: %1.</source>
        <translation>p und q sind nicht zwei verschiedene Primzahlen: %1.</translation>
    </message>
    <message>
        <source>A public exponent e is a number from 2 to φ − 1 = %1 that shares no prime with φ = %2: every e divisible by %3 is left out, because it shares that prime with φ and has no inverse modulo φ.</source>
        <translation>Ein öffentlicher Exponent e ist eine Zahl von 2 bis φ − 1 = %1 ohne gemeinsame Primzahl mit φ = %2: Jedes durch %3 teilbare e fällt weg, weil es diese Primzahl mit φ gemeinsam hat und kein Inverses modulo φ besitzt.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>The lists show the first %1 of them: a list holds no more.</source>
        <translation>Die Listen zeigen die ersten %1 davon: Mehr fasst eine Liste nicht.</translation>
    </message>
    <message>
        <source>Each e has its private exponent d, the smallest d ≥ 2 with e · d ≡ 1 (mod φ). Select a key under %1 to see how d is found. n is public; p, q and φ stay secret, since whoever knows φ can compute every d.</source>
        <translation>Zu jedem e gehört sein privater Exponent d, das kleinste d ≥ 2 mit e · d ≡ 1 (mod φ). Wähle unter „%1“ einen Schlüssel, um zu sehen, wie d gefunden wird. n ist öffentlich; p, q und φ bleiben geheim, denn wer φ kennt, kann jedes d berechnen.</translation>
    </message>
    <message>
        <source>The key e = %1, d = %2</source>
        <translation>Der Schlüssel e = %1, d = %2</translation>
    </message>
    <message>
        <source>%1 is no public exponent of φ = %2: a public exponent is at least 2.</source>
        <translation>%1 ist kein öffentlicher Exponent zu φ = %2: Ein öffentlicher Exponent ist mindestens 2.</translation>
    </message>
    <message>
        <source>d is the inverse of e = %1 modulo φ = %2: the number with %1 · d ≡ 1 (mod %2). Extended Euclid finds it: divide %2 by %1, then each divisor by its remainder until the remainder is 1, and write each remainder as a combination of %2 and %1. In the last one, 1 = …, the coefficient of %1 is d (plus %2 when it is negative).</source>
        <translation>d ist das Inverse von e = %1 modulo φ = %2: die Zahl mit %1 · d ≡ 1 (mod %2). Der erweiterte euklidische Algorithmus findet sie: Teile %2 durch %1, dann jeden Teiler durch seinen Rest, bis der Rest 1 ist, und schreibe jeden Rest als Kombination von %2 und %1. In der letzten Zeile, 1 = …, ist der Koeffizient von %1 gleich d (plus %2, wenn er negativ ist).</translation>
    </message>
    <message>
        <source>%1 shares a prime with φ = %2: it is no public exponent, and no d exists.</source>
        <translation>%1 hat eine Primzahl mit φ = %2 gemeinsam: Es ist kein öffentlicher Exponent, und es gibt kein d.</translation>
    </message>
    <message>
        <source>The %1 list shows d = %2, not %3: press Generate.</source>
        <translation>Die Liste „%1“ zeigt d = %2, nicht %3: Klicke auf „Erzeugen“.</translation>
    </message>
    <message>
        <source>Public key (n, e) = (%1, %2): give it to everyone. Private key (n, d) = (%1, %3): keep it secret.</source>
        <translation>Öffentlicher Schlüssel (n, e) = (%1, %2): Gib ihn allen. Privater Schlüssel (n, d) = (%1, %3): Halte ihn geheim.</translation>
    </message>
    <message>
        <source>e = d = %1: the private key equals the public key, so anyone who knows the public key (%2, %1) can decrypt.</source>
        <translation>e = d = %1: Der private Schlüssel ist gleich dem öffentlichen Schlüssel, daher kann jeder entschlüsseln, der den öffentlichen Schlüssel (%2, %1) kennt.</translation>
    </message>
    <message>
        <source>p and q are not two distinct primes, and this key brings back only %1 of the %2 messages: m = %3 encrypts to %4 and decrypts to %5, not %3.</source>
        <translation>p und q sind nicht zwei verschiedene Primzahlen, und dieser Schlüssel bringt nur %1 der %2 Nachrichten zurück: m = %3 wird zu %4 verschlüsselt und zu %5 entschlüsselt, nicht zu %3.</translation>
    </message>
    <message>
        <source>p and q are not two distinct primes, yet this key decrypts every number below %1: n has no repeated prime, and e · d − 1 = %2 is a multiple of one less than each of its primes.</source>
        <translation>p und q sind nicht zwei verschiedene Primzahlen, doch dieser Schlüssel entschlüsselt jede Zahl unter %1: n hat keine mehrfache Primzahl, und e · d − 1 = %2 ist für jede seiner Primzahlen ein Vielfaches der um 1 kleineren Zahl.</translation>
    </message>
    <message>
        <source>Some textbooks take λ = lcm(p − 1, q − 1) = lcm(%1, %2) = %3 in place of φ = %4; they get the smaller d = %5 (= %6 mod %3) for e = %7. Both decrypt every message, since e · d − 1 is a multiple of λ either way; this program lists the d of φ.</source>
        <translation>Manche Lehrbücher nehmen λ = kgV(p − 1, q − 1) = kgV(%1, %2) = %3 statt φ = %4; sie erhalten das kleinere d = %5 (= %6 mod %3) für e = %7. Beide entschlüsseln jede Nachricht, da e · d − 1 in beiden Fällen ein Vielfaches von λ ist; dieses Programm listet das d zu φ.</translation>
    </message>
    <message>
        <source>Messages this key leaves unchanged (%1 mod n = m): (1 + gcd(e − 1, p − 1)) · (1 + gcd(e − 1, q − 1)) = (1 + gcd(%2, %3)) · (1 + gcd(%2, %4)) = %5 · %6 = %7: %8.</source>
        <translation>Nachrichten, die dieser Schlüssel unverändert lässt (%1 mod n = m): (1 + ggT(e − 1, p − 1)) · (1 + ggT(e − 1, q − 1)) = (1 + ggT(%2, %3)) · (1 + ggT(%2, %4)) = %5 · %6 = %7: %8.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Messages this key leaves unchanged (%1 mod n = m): (1 + gcd(e − 1, p − 1)) · (1 + gcd(e − 1, q − 1)) = (1 + gcd(%2, %3)) · (1 + gcd(%2, %4)) = %5 · %6 = %7, too many to list; 0, 1 and n − 1 = %8 are always among them.</source>
        <translation>Nachrichten, die dieser Schlüssel unverändert lässt (%1 mod n = m): (1 + ggT(e − 1, p − 1)) · (1 + ggT(e − 1, q − 1)) = (1 + ggT(%2, %3)) · (1 + ggT(%2, %4)) = %5 · %6 = %7, zu viele für eine Liste; 0, 1 und n − 1 = %8 sind immer darunter.</translation>
    </message>
    <message>
        <source>Every message is unchanged: e − 1 = %1 is a multiple of both p − 1 and q − 1, so this key encrypts nothing.</source>
        <translation>Jede Nachricht bleibt unverändert: e − 1 = %1 ist ein Vielfaches von p − 1 und von q − 1, daher verschlüsselt dieser Schlüssel nichts.</translation>
    </message>
    <message>
        <source>Why: %1 ≡ m (mod n) holds exactly when it holds modulo p and modulo q. Modulo the prime p, either m ≡ 0 or %2 ≡ 1. The numbers 1 … p − 1 are the powers %3 of one number g (a primitive root), and %4 ≡ 1 exactly when p − 1 divides k · (e − 1), which holds for gcd(e − 1, p − 1) of the p − 1 values of k. So there are 1 + gcd(e − 1, p − 1) solutions modulo p, likewise modulo q, and each pair of them gives one m below n (Chinese remainder theorem).</source>
        <translation>Warum: %1 ≡ m (mod n) gilt genau dann, wenn es modulo p und modulo q gilt. Modulo der Primzahl p ist entweder m ≡ 0 oder %2 ≡ 1. Die Zahlen 1 … p − 1 sind die Potenzen %3 einer einzigen Zahl g (einer Primitivwurzel), und %4 ≡ 1 gilt genau dann, wenn p − 1 die Zahl k · (e − 1) teilt, was für ggT(e − 1, p − 1) der p − 1 Werte von k zutrifft. Modulo p gibt es daher 1 + ggT(e − 1, p − 1) Lösungen, ebenso modulo q, und jedes Paar davon ergibt ein m unter n (chinesischer Restsatz).</translation>
    </message>
    <message numerus="yes">
        <source>Leaving out e = 1, which changes nothing (%1 = m), gives %Ln key(s).</source>
        <translation>
            <numerusform>Ohne e = 1, das nichts ändert (%1 = m), bleibt %Ln Schlüssel.</numerusform>
            <numerusform>Ohne e = 1, das nichts ändert (%1 = m), bleiben %Ln Schlüssel.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/modpowsteps</name>
    <message>
        <source>exponent 0: the result is 1</source>
        <translation>Exponent 0: Das Ergebnis ist 1</translation>
    </message>
    <message>
        <source>%1, square and multiply from the lowest bit:</source>
        <translation>%1, Square-and-Multiply vom niedrigsten Bit an:</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>%1: start with result = %2</source>
        <translation>%1: beginne mit Ergebnis = %2</translation>
    </message>
    <message>
        <source>b = %1 mod %2 = %3, %4: result = %5 · %6 mod %2 = %7</source>
        <translation>b = %1 mod %2 = %3, %4: Ergebnis = %5 · %6 mod %2 = %7</translation>
    </message>
    <message>
        <source>b = %1 mod %2 = %3, %4: result stays</source>
        <translation>b = %1 mod %2 = %3, %4: Ergebnis bleibt</translation>
    </message>
</context>
<context>
    <name>explain/numbers</name>
    <message>
        <source>%1 is a power of two: %2</source>
        <translation>%1 ist eine Zweierpotenz: %2</translation>
    </message>
    <message>
        <source>%1 in binary: %2 (%3 bits, %4 of them 1)</source>
        <translation>%1 im Binärsystem: %2 (%3 Bit, davon %4 Einsen)</translation>
    </message>
    <message>
        <source>%1; the sign of %2 is dealt with at the end</source>
        <translation>%1; das Vorzeichen von %2 wird am Ende berücksichtigt</translation>
    </message>
    <message>
        <source>%1 mod %2 = the %3 squares marked ×, multiplied one at a time from the lowest:</source>
        <translation>%1 mod %2 = die %3 mit × markierten Quadrate, der Reihe nach vom niedrigsten an multipliziert:</translation>
    </message>
    <message>
        <source>%1 is even: the result is positive</source>
        <translation>%1 ist gerade: Das Ergebnis ist positiv</translation>
    </message>
    <message>
        <source>%1 is odd, but 0 has no sign: the result is 0</source>
        <translation>%1 ist ungerade, aber 0 hat kein Vorzeichen: Das Ergebnis ist 0</translation>
    </message>
    <message>
        <source>%1 is odd: the result takes the sign of %2: %3</source>
        <translation>%1 ist ungerade: Das Ergebnis bekommt das Vorzeichen von %2: %3</translation>
    </message>
    <message>
        <source>Encrypting the numbers: c = %1 mod n</source>
        <translation>Verschlüsseln der Zahlen: c = %1 mod n</translation>
    </message>
    <message>
        <source>Decrypting the numbers: m = %1 mod n</source>
        <translation>Entschlüsseln der Zahlen: m = %1 mod n</translation>
    </message>
    <message>
        <source>Each Plain Number m becomes the Chiper Number c below it, with the public exponent e of the selected key.</source>
        <translation>Jede Klarzahl m wird zur Geheimzahl c darunter, mit dem öffentlichen Exponenten e des gewählten Schlüssels.</translation>
    </message>
    <message>
        <source>Each Chiper Number c becomes the Plain Number m above it, with the private exponent d of the selected key.</source>
        <translation>Jede Geheimzahl c wird zur Klarzahl m darüber, mit dem privaten Exponenten d des gewählten Schlüssels.</translation>
    </message>
    <message>
        <source>%1 = %2: the power fails with “%3”</source>
        <translation>%1 = %2: Die Potenz scheitert mit „%3“</translation>
    </message>
    <message>
        <source>%1: not a valid number</source>
        <translation>%1: keine gültige Zahl</translation>
    </message>
    <message>
        <source>%1: not computed, the command stopped before it</source>
        <translation>%1: nicht berechnet, der Befehl hat vorher abgebrochen</translation>
    </message>
    <message>
        <source>n = 0: the first squaring takes a remainder by 0, so the command fails with “Division by zero” and no number changes.</source>
        <translation>n = 0: Das erste Quadrieren nimmt einen Rest durch 0, daher scheitert der Befehl mit „Division durch Null“, und keine Zahl ändert sich.</translation>
    </message>
    <message>
        <source>%1 = 0: every number to the power 0 is 1, and the program gives 1 at once, for every n, even 0.</source>
        <translation>%1 = 0: Jede Zahl hoch 0 ist 1, und das Programm gibt sofort 1 aus, für jedes n, sogar 0.</translation>
    </message>
    <message>
        <source>%1 = 1: every number to the power 1 is itself, and the program gives it as it is, not even reduced modulo n.</source>
        <translation>%1 = 1: Jede Zahl hoch 1 ist sie selbst, und das Programm gibt sie unverändert aus, nicht einmal modulo n reduziert.</translation>
    </message>
    <message>
        <source>%1 = %2 is negative: the program halves it toward 0 and squares the number at each halving, but a remainder of −1 never multiplies the square in, so every result is 1.</source>
        <translation>%1 = %2 ist negativ: Das Programm halbiert ihn in Richtung 0 und quadriert die Zahl bei jedem Halbieren, aber ein Rest von −1 multipliziert das Quadrat nie hinein, daher ist jedes Ergebnis 1.</translation>
    </message>
    <message>
        <source>Every number modulo %1 is 0, so every result is 0.</source>
        <translation>Jede Zahl modulo %1 ist 0, daher ist jedes Ergebnis 0.</translation>
    </message>
    <message>
        <source>n = %1 is negative: the program&apos;s remainders keep the sign of the number divided, so a remainder by %1 is the one by %2.</source>
        <translation>n = %1 ist negativ: Die Reste des Programms behalten das Vorzeichen der geteilten Zahl, daher ist ein Rest durch %1 derselbe wie einer durch %2.</translation>
    </message>
    <message>
        <source>Square and multiply, as by hand: reduce the number modulo n, write %1 as a sum of powers of two, square again and again (each square modulo n), and multiply the squares that %1 needs. The program does the same from the lowest bit up and reduces only when it multiplies, which gives the same result.</source>
        <translation>Square-and-Multiply wie von Hand: Reduziere die Zahl modulo n, schreibe %1 als Summe von Zweierpotenzen, quadriere immer wieder (jedes Quadrat modulo n) und multipliziere die Quadrate, die %1 braucht. Das Programm macht dasselbe vom niedrigsten Bit aufwärts und reduziert nur beim Multiplizieren, was dasselbe Ergebnis gibt.</translation>
    </message>
    <message>
        <source>For an exponent of %1 bits the table holds one square per bit.</source>
        <translation>Für einen Exponenten mit %1 Bit enthält die Tabelle ein Quadrat je Bit.</translation>
    </message>
</context>
<context>
    <name>explain/realkeys</name>
    <message>
        <source>%1 bits, %2 digits</source>
        <translation>%1 Bit, %2 Stellen</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Bytes (hexadecimal)</source>
        <translation>Bytes (hexadezimal)</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>A key of %1 bits</source>
        <translation>Ein Schlüssel mit %1 Bit</translation>
    </message>
    <message>
        <source>p and q are random odd numbers of %1 bits each from the operating system&apos;s random source (getrandom), at least √2 · 2^{%2} so that n = p · q has exactly %3 bits.</source>
        <translation>p und q sind zufällige ungerade Zahlen mit je %1 Bit aus der Zufallsquelle des Betriebssystems (getrandom), mindestens √2 · 2^{%2}, damit n = p · q genau %3 Bit hat.</translation>
    </message>
    <message>
        <source>Each candidate was divided by the odd primes below 16,384; one that none divided went on to the Miller–Rabin test with random bases, and p and q each passed %1 rounds of it (the rounds FIPS 186-5 gives for this size; a composite number passes one round with a chance of at most 1 in 4).</source>
        <translation>Jeder Kandidat wurde durch die ungeraden Primzahlen unter 16.384 geteilt; einer, den keine davon teilte, kam zum Miller–Rabin-Test mit zufälligen Basen, und p und q bestanden je %1 Runden davon (so viele, wie FIPS 186-5 für diese Größe vorgibt; eine zusammengesetzte Zahl besteht eine Runde mit einer Wahrscheinlichkeit von höchstens 1 zu 4).</translation>
    </message>
    <message>
        <source>Each candidate was divided by the odd primes below 16,384; one that none divided went on to the Miller–Rabin test with random bases, and p and q each passed %1 rounds of it (FIPS 186-5 no longer allows keys this small; this program takes more rounds for them; a composite number passes one round with a chance of at most 1 in 4).</source>
        <translation>Jeder Kandidat wurde durch die ungeraden Primzahlen unter 16.384 geteilt; einer, den keine davon teilte, kam zum Miller–Rabin-Test mit zufälligen Basen, und p und q bestanden je %1 Runden davon (FIPS 186-5 lässt so kleine Schlüssel nicht mehr zu; dieses Programm nimmt für sie mehr Runden; eine zusammengesetzte Zahl besteht eine Runde mit einer Wahrscheinlichkeit von höchstens 1 zu 4).</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) drawn, %1 reached Miller–Rabin; the key took %2.</source>
        <translation>
            <numerusform>%n Kandidat wurde gezogen, davon %1 bis zum Miller–Rabin-Test; der Schlüssel brauchte %2.</numerusform>
            <numerusform>%n Kandidaten wurden gezogen, davon %1 bis zum Miller–Rabin-Test; der Schlüssel brauchte %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>d = e⁻¹ mod λ(n), where λ(n) = lcm(p − 1, q − 1), as FIPS 186-5 takes it; the d modulo φ(n) = (p − 1)(q − 1) that the Keys page uses works as well, since λ(n) divides φ(n).</source>
        <translation>d = e⁻¹ mod λ(n) mit λ(n) = kgV(p − 1, q − 1), wie FIPS 186-5 es nimmt; das d modulo φ(n) = (p − 1)(q − 1), das die Seite „Schlüssel“ verwendet, funktioniert ebenso, da λ(n) ein Teiler von φ(n) ist.</translation>
    </message>
    <message>
        <source>dP = d mod (p − 1), dQ = d mod (q − 1) and qInv = q⁻¹ mod p let decryption work modulo p and modulo q, numbers half as long (the Chinese remainder theorem).</source>
        <translation>Mit dP = d mod (p − 1), dQ = d mod (q − 1) und qInv = q⁻¹ mod p rechnet die Entschlüsselung modulo p und modulo q, mit halb so langen Zahlen (chinesischer Restsatz).</translation>
    </message>
    <message>
        <source>A key made by a teaching tool is for learning: this program is not constant-time and does not guard against an attacker who measures how long it takes.</source>
        <translation>Ein Schlüssel aus einem Lernprogramm ist zum Lernen da: Dieses Programm rechnet nicht in konstanter Zeit und schützt nicht vor einem Angreifer, der misst, wie lange es braucht.</translation>
    </message>
    <message>
        <source>Textbook RSA, no padding</source>
        <translation>Lehrbuch-RSA, ohne Padding</translation>
    </message>
    <message>
        <source>The message&apos;s bytes are one number m below n, and c = m^{e} mod n.</source>
        <translation>Die Bytes der Nachricht sind eine Zahl m unter n, und c = m^{e} mod n.</translation>
    </message>
    <message>
        <source>The same message always gives the same cipher, and c · 2^{e} mod n decrypts to 2m: Eve can check a guess and change a message without the key.</source>
        <translation>Dieselbe Nachricht ergibt immer denselben Geheimtext, und c · 2^{e} mod n wird zu 2m entschlüsselt: Eve kann eine Vermutung prüfen und eine Nachricht ohne den Schlüssel verändern.</translation>
    </message>
    <message>
        <source>PKCS#1 v1.5 encryption</source>
        <translation>PKCS#1-v1.5-Verschlüsselung</translation>
    </message>
    <message>
        <source>The block EM of %1 bytes (the size of n) is 00 02, then %2 random bytes none of which is 0 (PS), then 00, then the message.</source>
        <translation>Der Block EM aus %1 Bytes (der Größe von n) ist 00 02, dann %2 zufällige Bytes, von denen keines 0 ist (PS), dann 00, dann die Nachricht.</translation>
    </message>
    <message>
        <source>EM as a number m = %1</source>
        <translation>EM als Zahl m = %1</translation>
    </message>
    <message>
        <source>The random PS makes each encryption of the same message another number.</source>
        <translation>Das zufällige PS macht jede Verschlüsselung derselben Nachricht zu einer anderen Zahl.</translation>
    </message>
    <message>
        <source>Its weakness: a receiver that tells whether a block began with 00 02 lets an attacker decrypt with about a million questions (Bleichenbacher, 1998); OAEP is the padding to use.</source>
        <translation>Seine Schwäche: Ein Empfänger, der verrät, ob ein Block mit 00 02 begann, lässt einen Angreifer mit etwa einer Million Fragen entschlüsseln (Bleichenbacher, 1998); OAEP ist das Padding, das man nehmen sollte.</translation>
    </message>
    <message>
        <source>OAEP with SHA-256</source>
        <translation>OAEP mit SHA-256</translation>
    </message>
    <message>
        <source>DB = lHash ‖ PS ‖ 01 ‖ M, where lHash is the SHA-256 digest of the empty label and PS zero bytes; a random seed of 32 bytes masks it: maskedDB = DB ⊕ MGF1(seed), maskedSeed = seed ⊕ MGF1(maskedDB); EM = 00 ‖ maskedSeed ‖ maskedDB.</source>
        <translation>DB = lHash ‖ PS ‖ 01 ‖ M, wobei lHash der SHA-256-Hashwert des leeren Labels ist und PS aus Null-Bytes besteht; ein zufälliger seed aus 32 Bytes maskiert DB: maskedDB = DB ⊕ MGF1(seed), maskedSeed = seed ⊕ MGF1(maskedDB); EM = 00 ‖ maskedSeed ‖ maskedDB.</translation>
    </message>
    <message>
        <source>MGF1 strings SHA-256 digests of its input and a counter together.</source>
        <translation>MGF1 reiht SHA-256-Hashwerte seiner Eingabe und eines Zählers aneinander.</translation>
    </message>
    <message>
        <source>Every byte of EM depends on the random seed: the same message encrypted again gives another cipher, and a cipher changed by anyone decrypts to a block whose checks fail.</source>
        <translation>Jedes Byte von EM hängt vom zufälligen seed ab: Dieselbe Nachricht ergibt erneut verschlüsselt einen anderen Geheimtext, und ein von irgendwem veränderter Geheimtext wird zu einem Block entschlüsselt, dessen Prüfungen fehlschlagen.</translation>
    </message>
    <message>
        <source>OAEP decryption</source>
        <translation>OAEP-Entschlüsselung</translation>
    </message>
    <message>
        <source>m = c^{d} mod n (by the CRT values) gives EM back; the masks are undone in the other order: seed = maskedSeed ⊕ MGF1(maskedDB), DB = maskedDB ⊕ MGF1(seed).</source>
        <translation>m = c^{d} mod n (mit den CRT-Werten) gibt EM zurück; die Masken werden in umgekehrter Reihenfolge aufgehoben: seed = maskedSeed ⊕ MGF1(maskedDB), DB = maskedDB ⊕ MGF1(seed).</translation>
    </message>
    <message>
        <source>Then three checks: the first byte of EM is 00, DB begins with lHash, and after it come zero bytes and one 01.</source>
        <translation>Dann drei Prüfungen: Das erste Byte von EM ist 00, DB beginnt mit lHash, und danach kommen Null-Bytes und eine 01.</translation>
    </message>
    <message>
        <source>All three hold:</source>
        <translation>Alle drei sind erfüllt:</translation>
    </message>
    <message>
        <source>A tampered block fails one of them; the program then says only &quot;the padding is wrong&quot;, never which check failed.</source>
        <translation>Ein manipulierter Block scheitert an einer davon; das Programm sagt dann nur „das Padding ist falsch“, nie, welche Prüfung fehlschlug.</translation>
    </message>
    <message>
        <source>PKCS#1 v1.5 decryption</source>
        <translation>PKCS#1-v1.5-Entschlüsselung</translation>
    </message>
    <message>
        <source>m = c^{d} mod n gives EM; it must begin with 00 02, have at least 8 non-zero bytes, then 00: what follows is the message.</source>
        <translation>m = c^{d} mod n ergibt EM; es muss mit 00 02 beginnen, mindestens 8 Bytes ungleich 0 haben, dann 00: Was folgt, ist die Nachricht.</translation>
    </message>
    <message>
        <source>The padding is wrong</source>
        <translation>Das Padding ist falsch</translation>
    </message>
    <message>
        <source>c^{d} mod n gave a block that is no %1 encoding: the cipher was changed, made with another key, or with another padding.</source>
        <translation>c^{d} mod n ergab einen Block, der keine Codierung nach %1 ist: Der Geheimtext wurde verändert, mit einem anderen Schlüssel oder mit einem anderen Padding erstellt.</translation>
    </message>
    <message>
        <source>The program says no more than that, on purpose: which check failed, or how long the checks took, would tell an attacker something about m, and many such answers decrypt a cipher (Bleichenbacher&apos;s attack on PKCS#1 v1.5, Manger&apos;s on OAEP).</source>
        <translation>Mehr sagt das Programm mit Absicht nicht: Welche Prüfung fehlschlug oder wie lange die Prüfungen dauerten, würde einem Angreifer etwas über m verraten, und viele solche Antworten entschlüsseln einen Geheimtext (Bleichenbachers Angriff auf PKCS#1 v1.5, Mangers auf OAEP).</translation>
    </message>
    <message>
        <source>PKCS#1 v1.5 signature</source>
        <translation>PKCS#1-v1.5-Signatur</translation>
    </message>
    <message>
        <source>EM = 00 01 FF … FF 00 ‖ DigestInfo, where DigestInfo names SHA-256 and holds the digest H of the message; s = EM^{d} mod n.</source>
        <translation>EM = 00 01 FF … FF 00 ‖ DigestInfo, wobei DigestInfo SHA-256 nennt und den Hashwert H der Nachricht enthält; s = EM^{d} mod n.</translation>
    </message>
    <message>
        <source>The signature is the same every time.</source>
        <translation>Die Signatur ist jedes Mal dieselbe.</translation>
    </message>
    <message>
        <source>PSS signature with SHA-256</source>
        <translation>PSS-Signatur mit SHA-256</translation>
    </message>
    <message>
        <source>mHash = SHA-256(message); M′ = 8 zero bytes ‖ mHash ‖ salt, with a random salt of 32 bytes; H = SHA-256(M′); DB = PS ‖ 01 ‖ salt; maskedDB = DB ⊕ MGF1(H), its leftmost bits cleared so that EM has %1 bits; EM = maskedDB ‖ H ‖ BC; s = EM^{d} mod n.</source>
        <translation>mHash = SHA-256(Nachricht); M′ = 8 Null-Bytes ‖ mHash ‖ salt, mit einem zufälligen salt aus 32 Bytes; H = SHA-256(M′); DB = PS ‖ 01 ‖ salt; maskedDB = DB ⊕ MGF1(H), links so weit auf 0 gesetzt, dass EM %1 Bit hat; EM = maskedDB ‖ H ‖ BC; s = EM^{d} mod n.</translation>
    </message>
    <message>
        <source>The salt makes each signature of the same message another number; a verifier unmasks DB, takes the salt out and checks that SHA-256(M′) is H.</source>
        <translation>Der salt macht jede Signatur derselben Nachricht zu einer anderen Zahl; wer prüft, demaskiert DB, nimmt den salt heraus und prüft, dass SHA-256(M′) gleich H ist.</translation>
    </message>
    <message>
        <source>Valid signature</source>
        <translation>Gültige Signatur</translation>
    </message>
    <message>
        <source>Not a valid signature</source>
        <translation>Keine gültige Signatur</translation>
    </message>
    <message>
        <source>s^{e} mod n is a %1 encoding of this message&apos;s SHA-256 digest.</source>
        <translation>s^{e} mod n ist eine Codierung nach %1 des SHA-256-Hashwerts dieser Nachricht.</translation>
    </message>
    <message>
        <source>s^{e} mod n is no %1 encoding of this message&apos;s digest: the message or the signature was changed, or another key signed it.</source>
        <translation>s^{e} mod n ist keine Codierung nach %1 des Hashwerts dieser Nachricht: Die Nachricht oder die Signatur wurde verändert, oder ein anderer Schlüssel hat sie signiert.</translation>
    </message>
    <message>
        <source>The same message, encrypted twice</source>
        <translation>Dieselbe Nachricht, zweimal verschlüsselt</translation>
    </message>
    <message>
        <source>no padding:</source>
        <translation>ohne Padding:</translation>
    </message>
    <message>
        <source>Without padding both ciphers are the same number: Eve who guesses the message checks her guess by encrypting it herself.</source>
        <translation>Ohne Padding sind beide Geheimtexte dieselbe Zahl: Eve, die die Nachricht errät, prüft ihre Vermutung, indem sie sie selbst verschlüsselt.</translation>
    </message>
    <message>
        <source>Without padding the ciphers differ, against all expectation: Eve who guesses the message checks her guess by encrypting it herself.</source>
        <translation>Ohne Padding unterscheiden sich die Geheimtexte, entgegen aller Erwartung: Eve, die die Nachricht errät, prüft ihre Vermutung, indem sie sie selbst verschlüsselt.</translation>
    </message>
    <message>
        <source>With OAEP the two ciphers differ in %1 of their %2 bytes, and both decrypt to the message: a new random seed each time.</source>
        <translation>Mit OAEP unterscheiden sich die beiden Geheimtexte in %1 ihrer %2 Bytes, und beide werden zur Nachricht entschlüsselt: jedes Mal ein neuer zufälliger seed.</translation>
    </message>
    <message>
        <source>A cipher times 2^{e}</source>
        <translation>Ein Geheimtext mal 2^{e}</translation>
    </message>
    <message>
        <source>without padding c′ decrypts to %1</source>
        <translation>ohne Padding wird c′ entschlüsselt zu %1</translation>
    </message>
    <message>
        <source>which is 2 · m, m = %1</source>
        <translation>und das ist 2 · m, m = %1</translation>
    </message>
    <message>
        <source>Eve changed the message meaningfully without the key: (2m)^{e} = 2^{e} · m^{e}.</source>
        <translation>Eve hat die Nachricht ohne den Schlüssel sinnvoll verändert: (2m)^{e} = 2^{e} · m^{e}.</translation>
    </message>
    <message>
        <source>With OAEP the same change gives a block whose checks fail: decryption refuses it (&quot;the padding is wrong&quot;).</source>
        <translation>Mit OAEP ergibt dieselbe Änderung einen Block, dessen Prüfungen fehlschlagen: Die Entschlüsselung weist ihn zurück („das Padding ist falsch“).</translation>
    </message>
    <message>
        <source>With OAEP the same change gives a block whose checks fail: here it did not fail, which should not happen.</source>
        <translation>Mit OAEP ergibt dieselbe Änderung einen Block, dessen Prüfungen fehlschlagen: Hier schlugen sie nicht fehl, was nicht passieren sollte.</translation>
    </message>
    <message>
        <source>A changed message made to fit</source>
        <translation>Eine veränderte Nachricht, passend gemacht</translation>
    </message>
    <message>
        <source>The toy keys sign h = SHA-256(message) reduced modulo a small n.</source>
        <translation>Die Spielzeugschlüssel signieren h = SHA-256(Nachricht), reduziert modulo eines kleinen n.</translation>
    </message>
    <message>
        <source>Here the hash is reduced to %1 bits as such a key reduces it, and the textbook signature s = h^{d} mod n is taken.</source>
        <translation>Hier wird der Hashwert auf %1 Bit reduziert, wie ein solcher Schlüssel ihn reduziert, und die Lehrbuch-Signatur s = h^{d} mod n gebildet.</translation>
    </message>
    <message>
        <source>Eve appended &quot; #1&quot;, &quot; #2&quot;, … to &quot;%1&quot; and after %2 tries found &quot;%3&quot;, whose reduced hash is the same: the signature verifies for her message too.</source>
        <translation>Eve hängte „ #1“, „ #2“, … an „%1“ an und fand nach %2 Versuchen „%3“ mit demselben reduzierten Hashwert: Die Signatur ist auch für ihre Nachricht gültig.</translation>
    </message>
    <message>
        <source>With PSS the whole 256-bit digest and a random salt are inside the signed block: the signature of the original does not verify for her message, and no number of tries makes one fit.</source>
        <translation>Mit PSS stehen der ganze 256-Bit-Hashwert und ein zufälliger salt im signierten Block: Die Signatur des Originals ist für ihre Nachricht nicht gültig, und keine Zahl von Versuchen macht eine passend.</translation>
    </message>
    <message>
        <source>With PSS the whole 256-bit digest and a random salt are inside the signed block: here it verified, which should not happen.</source>
        <translation>Mit PSS stehen der ganze 256-Bit-Hashwert und ein zufälliger salt im signierten Block: Hier war sie gültig, was nicht passieren sollte.</translation>
    </message>
    <message>
        <source>Decryption by the Chinese remainder theorem</source>
        <translation>Entschlüsselung mit dem chinesischen Restsatz</translation>
    </message>
    <message>
        <source>On this key of %1 bits, %2 decryptions took %3 each with d alone and %4 each with dP, dQ and qInv: %5 times faster.</source>
        <translation>Bei diesem Schlüssel mit %1 Bit brauchten %2 Entschlüsselungen je %3 mit d allein und je %4 mit dP, dQ und qInv: %5-mal so schnell.</translation>
    </message>
    <message>
        <source>Two powers modulo numbers of half the length, each about 8 times cheaper, replace one: about 4 times faster in theory.</source>
        <translation>Zwei Potenzen modulo Zahlen halber Länge, jede etwa 8-mal billiger, ersetzen eine: theoretisch etwa 4-mal so schnell.</translation>
    </message>
    <message>
        <source>Why Eve gives up on a real key</source>
        <translation>Warum Eve bei einem echten Schlüssel aufgibt</translation>
    </message>
    <message>
        <source>Modulus (bits)</source>
        <translation>Modul (Bit)</translation>
    </message>
    <message>
        <source>Factored here in</source>
        <translation>Hier zerlegt in</translation>
    </message>
    <message>
        <source>Pollard&apos;s rho needs about √p steps for the smaller prime p: the time doubles with every 4 bits of n.</source>
        <translation>Pollards Rho braucht etwa √p Schritte für die kleinere Primzahl p: Die Zeit verdoppelt sich mit je 4 Bit von n.</translation>
    </message>
    <message>
        <source>Fitted to the times above, it doubles every %1 bits; carried on to %2 bits it would take %3.</source>
        <translation>An die Zeiten oben angepasst, verdoppelt sie sich alle %1 Bit; fortgeführt bis %2 Bit bräuchte es %3.</translation>
    </message>
    <message>
        <source>The best method known, the number field sieve, grows far more slowly: RSA-250, a modulus of 829 bits, was factored in 2020 in about 2,700 core-years.</source>
        <translation>Das beste bekannte Verfahren, das Zahlkörpersieb, wächst viel langsamer: RSA-250, ein Modul mit 829 Bit, wurde 2020 in etwa 2.700 Kernjahren faktorisiert.</translation>
    </message>
    <message>
        <source>Its growth carried on from there, roughly (its constant factors are not known), a modulus of %1 bits would take about %2 core-years.</source>
        <translation>Sein Wachstum grob von dort fortgeführt (seine konstanten Faktoren sind nicht bekannt), bräuchte ein Modul mit %1 Bit etwa %2 Kernjahre.</translation>
    </message>
</context>
<context>
    <name>explain/sentences</name>
    <message>
        <source>%1 is not prime: a prime is a whole number above 1</source>
        <translation>%1 ist keine Primzahl: Eine Primzahl ist eine ganze Zahl größer als 1</translation>
    </message>
    <message>
        <source>%1 is not prime: a prime has exactly two divisors, 1 and itself</source>
        <translation>%1 ist keine Primzahl: Eine Primzahl hat genau zwei Teiler, 1 und sich selbst</translation>
    </message>
    <message>
        <source>%1 is not prime (%1 = %2)</source>
        <translation>%1 ist keine Primzahl (%1 = %2)</translation>
    </message>
    <message>
        <source>No keys: φ = (p − 1)(q − 1) = %1 · %2 = %3.</source>
        <translation>Keine Schlüssel: φ = (p − 1)(q − 1) = %1 · %2 = %3.</translation>
    </message>
    <message>
        <source>%1 = %2 makes %1 − 1 = 0, so φ = 0.</source>
        <translation>%1 = %2 macht %1 − 1 = 0, daher ist φ = 0.</translation>
    </message>
    <message>
        <source>%1 = %2 is below 1: %1 − 1 = %3 is negative, and so is φ = %4.</source>
        <translation>%1 = %2 ist kleiner als 1: %1 − 1 = %3 ist negativ, und damit auch φ = %4.</translation>
    </message>
    <message>
        <source>A public exponent e is a number from 2 to φ − 1 = %1 with an inverse modulo φ, and there is no such number.</source>
        <translation>Ein öffentlicher Exponent e ist eine Zahl von 2 bis φ − 1 = %1 mit einem Inversen modulo φ, und eine solche Zahl gibt es nicht.</translation>
    </message>
    <message>
        <source>%1, so φ(n) = %2, while the key lists use (p − 1)(q − 1) = %3</source>
        <translation>%1, daher ist φ(n) = %2, während die Schlüssellisten (p − 1)(q − 1) = %3 verwenden</translation>
    </message>
    <message>
        <source>%1 of the %2 messages come back under this key (e = %3, d = %4).</source>
        <translation>%1 der %2 Nachrichten kommen mit diesem Schlüssel zurück (e = %3, d = %4).</translation>
    </message>
    <message>
        <source>No key brings back every message: %1 has the repeated prime %2, and a multiple m of %2 that is not a multiple of %3 never comes back, since %4 holds more factors %2 than m, so their difference is no multiple of %3.</source>
        <translation>Kein Schlüssel bringt jede Nachricht zurück: %1 hat die mehrfache Primzahl %2, und ein Vielfaches m von %2, das kein Vielfaches von %3 ist, kommt nie zurück, denn %4 enthält mehr Faktoren %2 als m, daher ist ihre Differenz kein Vielfaches von %3.</translation>
    </message>
    <message>
        <source>No key brings back every message: %1 has the repeated primes %2, and a multiple m of one of them, r, that is not a multiple of its power in n never comes back, since %3 holds more factors r than m, so their difference is no multiple of its power in n.</source>
        <translation>Kein Schlüssel bringt jede Nachricht zurück: %1 hat die mehrfachen Primzahlen %2, und ein Vielfaches m einer davon, r, das kein Vielfaches ihrer Potenz in n ist, kommt nie zurück, denn %3 enthält mehr Faktoren r als m, daher ist ihre Differenz kein Vielfaches ihrer Potenz in n.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>%1 of the %2 messages never come back, whatever the key.</source>
        <translation>%1 der %2 Nachrichten kommen nie zurück, egal mit welchem Schlüssel.</translation>
    </message>
    <message>
        <source>How many of the others come back depends on the key.</source>
        <translation>Wie viele der übrigen zurückkommen, hängt vom Schlüssel ab.</translation>
    </message>
    <message>
        <source>lcm(%1) = %2</source>
        <translation>kgV(%1) = %2</translation>
    </message>
    <message>
        <source>Yet every key decrypts every number: %1 has no repeated prime, and φ = %2 is a multiple of %3 (one less than each prime of n), so every e · d − 1 is one too.</source>
        <translation>Dennoch entschlüsselt jeder Schlüssel jede Zahl: %1 hat keine mehrfache Primzahl, und φ = %2 ist ein Vielfaches von %3 (eins weniger als jede Primzahl von n), daher ist jedes e · d − 1 auch eines.</translation>
    </message>
    <message>
        <source>Yet every key decrypts every number: %1 has no repeated prime, and φ = %2 is a multiple of %3 (one less than the prime n), so every e · d − 1 is one too.</source>
        <translation>Dennoch entschlüsselt jeder Schlüssel jede Zahl: %1 hat keine mehrfache Primzahl, und φ = %2 ist ein Vielfaches von %3 (eins weniger als die Primzahl n), daher ist jedes e · d − 1 auch eines.</translation>
    </message>
    <message>
        <source>The keys do not all decrypt every number: a key does only when e · d − 1 is a multiple of %1 (one less than each prime of %2), and φ = %3 is not one, so that is left to chance (each key&apos;s explanation says).</source>
        <translation>Nicht jeder Schlüssel entschlüsselt jede Zahl: Ein Schlüssel tut es nur, wenn e · d − 1 ein Vielfaches von %1 ist (eins weniger als jede Primzahl von %2), und φ = %3 ist keines, daher entscheidet der Zufall (das sagt die Erklärung jedes Schlüssels).</translation>
    </message>
    <message>
        <source>The keys do not all decrypt every number: a key does only when e · d − 1 is a multiple of %1 (one less than the prime %2), and φ = %3 is not one, so that is left to chance (each key&apos;s explanation says).</source>
        <translation>Nicht jeder Schlüssel entschlüsselt jede Zahl: Ein Schlüssel tut es nur, wenn e · d − 1 ein Vielfaches von %1 ist (eins weniger als die Primzahl %2), und φ = %3 ist keines, daher entscheidet der Zufall (das sagt die Erklärung jedes Schlüssels).</translation>
    </message>
    <message>
        <source>The keys do not all decrypt every number: a key does only when e · d − 1 is a multiple of %1 (one less than each prime of %2), and φ = %3 is not one, so that is left to chance.</source>
        <translation>Nicht jeder Schlüssel entschlüsselt jede Zahl: Ein Schlüssel tut es nur, wenn e · d − 1 ein Vielfaches von %1 ist (eins weniger als jede Primzahl von %2), und φ = %3 ist keines, daher entscheidet der Zufall.</translation>
    </message>
    <message>
        <source>The keys do not all decrypt every number: a key does only when e · d − 1 is a multiple of %1 (one less than the prime %2), and φ = %3 is not one, so that is left to chance.</source>
        <translation>Nicht jeder Schlüssel entschlüsselt jede Zahl: Ein Schlüssel tut es nur, wenn e · d − 1 ein Vielfaches von %1 ist (eins weniger als die Primzahl %2), und φ = %3 ist keines, daher entscheidet der Zufall.</translation>
    </message>
    <message>
        <source>Plain Numbers %1 to %2</source>
        <translation>Klarzahlen %1 bis %2</translation>
    </message>
    <message>
        <source>Plain Numbers %1</source>
        <translation>Klarzahlen %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) at least n = %3, so decrypting gives back the remainder(s) modulo %3 (%4): RSA can only bring back numbers below n.</source>
        <translation>
            <numerusform>%1 (%2) ist mindestens n = %3, daher gibt das Entschlüsseln ihren Rest modulo %3 (%4) zurück: RSA kann nur Zahlen unter n zurückbringen.</numerusform>
            <numerusform>%1 (%2) sind mindestens n = %3, daher gibt das Entschlüsseln ihre Reste modulo %3 (%4) zurück: RSA kann nur Zahlen unter n zurückbringen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) at least n = %3, so decrypting never gives it (them) back: RSA can only bring back numbers below n.</source>
        <translation>
            <numerusform>%1 (%2) ist mindestens n = %3, daher gibt das Entschlüsseln sie nie zurück: RSA kann nur Zahlen unter n zurückbringen.</numerusform>
            <numerusform>%1 (%2) sind mindestens n = %3, daher gibt das Entschlüsseln sie nie zurück: RSA kann nur Zahlen unter n zurückbringen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) larger than n = %3, so decrypting gives back the remainder(s) modulo %3 (%4): RSA can only bring back numbers below n.</source>
        <translation>
            <numerusform>%1 (%2) ist größer als n = %3, daher gibt das Entschlüsseln ihren Rest modulo %3 (%4) zurück: RSA kann nur Zahlen unter n zurückbringen.</numerusform>
            <numerusform>%1 (%2) sind größer als n = %3, daher gibt das Entschlüsseln ihre Reste modulo %3 (%4) zurück: RSA kann nur Zahlen unter n zurückbringen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2) larger than n = %3, so decrypting never gives it (them) back: RSA can only bring back numbers below n.</source>
        <translation>
            <numerusform>%1 (%2) ist größer als n = %3, daher gibt das Entschlüsseln sie nie zurück: RSA kann nur Zahlen unter n zurückbringen.</numerusform>
            <numerusform>%1 (%2) sind größer als n = %3, daher gibt das Entschlüsseln sie nie zurück: RSA kann nur Zahlen unter n zurückbringen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/signature</name>
    <message>
        <source>the key’s owner</source>
        <translation>der Inhaber des Schlüssels</translation>
    </message>
    <message numerus="yes">
        <source>SHA-256 of the message’s %Ln byte(s):</source>
        <translation>
            <numerusform>SHA-256 der Nachricht aus %Ln Byte:</numerusform>
            <numerusform>SHA-256 der Nachricht aus %Ln Bytes:</numerusform>
        </translation>
    </message>
    <message>
        <source>h = that number mod n = %1</source>
        <translation>h = diese Zahl mod n = %1</translation>
    </message>
    <message>
        <source>h is the digest read as one number of 256 bits (64 hexadecimal digits, the first the highest; up to 78 decimal digits), reduced modulo n so that the key can sign it.</source>
        <translation>h ist der Hashwert, gelesen als eine Zahl mit 256 Bit (64 Hexadezimalstellen, die erste die höchste; bis zu 78 Dezimalstellen), reduziert modulo n, damit der Schlüssel ihn signieren kann.</translation>
    </message>
    <message>
        <source>To check it, in Python: int(&apos;%1&apos;, 16) % %2.</source>
        <translation>Zum Nachprüfen in Python: int(&apos;%1&apos;, 16) % %2.</translation>
    </message>
    <message>
        <source>with n this small, about one message in n has the same reduced hash, and so the same signature; a forger who tries one changed message after another finds one after n = %1 tries on average (Forgery)</source>
        <translation>Bei so kleinem n hat etwa eine von n Nachrichten denselben reduzierten Hashwert und damit dieselbe Signatur; wer fälschen will und eine veränderte Nachricht nach der anderen probiert, findet im Mittel nach n = %1 Versuchen eine („Fälschung“)</translation>
    </message>
    <message>
        <source>Encrypting for %1: c = %2 mod n with %1’s public key</source>
        <translation>Verschlüsseln für %1: c = %2 mod n mit dem öffentlichen Schlüssel von %1</translation>
    </message>
    <message>
        <source>Encrypting for the key’s owner: c = %2 mod n with their public key</source>
        <translation>Verschlüsseln für das Gegenüber: c = %2 mod n mit dem öffentlichen Schlüssel des Gegenübers</translation>
    </message>
    <message>
        <source>Anyone may encrypt for %1: the public key (n, e) is public, on the class list or in a key line. Only %1 can decrypt, with the private exponent d, which never leaves %1’s computer.</source>
        <translation>Alle dürfen für %1 verschlüsseln: Der öffentliche Schlüssel (n, e) ist öffentlich, auf der Klassenliste oder in einer Schlüsselzeile. Nur %1 kann entschlüsseln, mit dem privaten Exponenten d, der den Computer von %1 nie verlässt.</translation>
    </message>
    <message>
        <source>Anyone may encrypt for the key’s owner: the public key (n, e) is public, on the class list or in a key line. Only the key’s owner can decrypt, with the private exponent d, which never leaves their computer.</source>
        <translation>Alle dürfen für das Gegenüber verschlüsseln: Der öffentliche Schlüssel (n, e) ist öffentlich, auf der Klassenliste oder in einer Schlüsselzeile. Nur das Gegenüber kann entschlüsseln, mit dem privaten Exponenten d, der den Computer des Gegenübers nie verlässt.</translation>
    </message>
    <message>
        <source>Eve, who sees n and e, finds d by factoring n (Break), which is easy only because this n is small.</source>
        <translation>Eve, die n und e sieht, findet d, indem sie n faktorisiert („Knacken“); das ist nur leicht, weil dieses n klein ist.</translation>
    </message>
    <message>
        <source>Decrypting with %1’s private key: b = %2 mod n</source>
        <translation>Entschlüsseln mit dem privaten Schlüssel von %1: b = %2 mod n</translation>
    </message>
    <message>
        <source>Decrypting with my private key: b = %2 mod n</source>
        <translation>Entschlüsseln mit meinem privaten Schlüssel: b = %2 mod n</translation>
    </message>
    <message>
        <source>Only the private exponent d undoes what the public e did: for a key of two distinct primes, %1 ≡ b (mod n) for every b below n, since e · d ≡ 1 modulo (p − 1)(q − 1).</source>
        <translation>Nur der private Exponent d macht rückgängig, was das öffentliche e getan hat: Für einen Schlüssel aus zwei verschiedenen Primzahlen gilt %1 ≡ b (mod n) für jedes b unter n, da e · d ≡ 1 modulo (p − 1)(q − 1).</translation>
    </message>
    <message>
        <source>d stays on this computer: it is never part of the key line that others get.</source>
        <translation>d bleibt auf diesem Computer: Es ist nie Teil der Schlüsselzeile, die andere bekommen.</translation>
    </message>
    <message>
        <source>Signing with %1’s private key: s = %2 mod n</source>
        <translation>Signieren mit dem privaten Schlüssel von %1: s = %2 mod n</translation>
    </message>
    <message>
        <source>Signing with my private key: s = %2 mod n</source>
        <translation>Signieren mit meinem privaten Schlüssel: s = %2 mod n</translation>
    </message>
    <message>
        <source>n = %1 is no modulus: a signature is a number modulo n ≥ 1, so there is none.</source>
        <translation>n = %1 ist kein Modul: Eine Signatur ist eine Zahl modulo n ≥ 1, daher gibt es keine.</translation>
    </message>
    <message>
        <source>d = %1 is negative: no private exponent is, so there is no signature.</source>
        <translation>d = %1 ist negativ: Das ist kein privater Exponent, daher gibt es keine Signatur.</translation>
    </message>
    <message>
        <source>A signature is made with the private exponent d, which only the key’s owner has, and checked with the public exponent e, which everyone has: anyone can compute %2 mod n and compare it with h of the message (Verify).</source>
        <translation>Eine Signatur entsteht mit dem privaten Exponenten d, den nur der Inhaber des Schlüssels hat, und wird mit dem öffentlichen Exponenten e geprüft, den alle haben: Jeder kann %2 mod n berechnen und mit dem h der Nachricht vergleichen („Prüfen“).</translation>
    </message>
    <message>
        <source>A signature is made with the private exponent d, which only %1 has, and checked with the public exponent e, which everyone has: anyone can compute %2 mod n and compare it with h of the message (Verify).</source>
        <translation>Eine Signatur entsteht mit dem privaten Exponenten d, den nur %1 hat, und wird mit dem öffentlichen Exponenten e geprüft, den alle haben: Jeder kann %2 mod n berechnen und mit dem h der Nachricht vergleichen („Prüfen“).</translation>
    </message>
    <message>
        <source>The key signs h, a number below n, not the message itself: %1.</source>
        <translation>Der Schlüssel signiert h, eine Zahl unter n, nicht die Nachricht selbst: %1.</translation>
    </message>
    <message>
        <source>Not a valid signature: s = %1 is not below n = %2</source>
        <translation>Keine gültige Signatur: s = %1 liegt nicht unter n = %2</translation>
    </message>
    <message>
        <source>Valid signature: %1 = %2 = h</source>
        <translation>Gültige Signatur: %1 = %2 = h</translation>
    </message>
    <message>
        <source>Not a valid signature: %1 = %2, but h = %3</source>
        <translation>Keine gültige Signatur: %1 = %2, aber h = %3</translation>
    </message>
    <message>
        <source>Verifying %1’s signature: %2 mod n = h?</source>
        <translation>Prüfen der Signatur von %1: %2 mod n = h?</translation>
    </message>
    <message>
        <source>Verifying their signature: %2 mod n = h?</source>
        <translation>Prüfen der Signatur des Gegenübers: %2 mod n = h?</translation>
    </message>
    <message>
        <source>n = %1 is no modulus: nothing can be checked.</source>
        <translation>n = %1 ist kein Modul: Es lässt sich nichts prüfen.</translation>
    </message>
    <message>
        <source>%1 is negative: a signature and a public exponent are numbers from 0 up, so nothing can be checked.</source>
        <translation>%1 ist negativ: Eine Signatur und ein öffentlicher Exponent sind Zahlen ab 0, daher lässt sich nichts prüfen.</translation>
    </message>
    <message>
        <source>Without d, making s for this h means solving %1 ≡ h (mod n): by factoring n (Break) or by trying the values of s one by one, both easy only because n is small.</source>
        <translation>Ohne d heißt ein s für dieses h zu bilden, %1 ≡ h (mod n) zu lösen: durch Faktorisieren von n („Knacken“) oder durch Ausprobieren der Werte von s, einen nach dem anderen; beides ist nur leicht, weil n klein ist.</translation>
    </message>
    <message>
        <source>And s fits more than this message: %1.</source>
        <translation>Und s passt zu mehr als dieser Nachricht: %1.</translation>
    </message>
    <message>
        <source>The message changed after it was signed, or s was made with another key than (n, e), or s was copied wrong.</source>
        <translation>Die Nachricht wurde nach dem Signieren verändert, oder s wurde mit einem anderen Schlüssel als (n, e) gebildet, oder s wurde falsch abgeschrieben.</translation>
    </message>
    <message>
        <source>A signature is a number modulo n, below n; s and s − n have the same power, but only the one below n is the signature.</source>
        <translation>Eine Signatur ist eine Zahl modulo n, unter n; s und s − n haben dieselbe Potenz, aber nur die Zahl unter n ist die Signatur.</translation>
    </message>
    <message>
        <source>%1 and %2 have the same modulus n = %3: each one’s p and q are the other’s, so each can compute the other’s private key.</source>
        <translation>%1 und %2 haben denselben Modul n = %3: p und q des einen sind die des anderen, daher kann jeder den privaten Schlüssel des anderen berechnen.</translation>
    </message>
    <message>
        <source>%1 and %2 share the prime %3: gcd(%4, %5) = %3 splits both moduli at once, %4 = %3 · %6 and %5 = %3 · %7, so anyone can compute both private keys, however large the primes.</source>
        <translation>%1 und %2 teilen die Primzahl %3: ggT(%4, %5) = %3 zerlegt beide Moduln auf einmal, %4 = %3 · %6 und %5 = %3 · %7, daher kann jeder beide privaten Schlüssel berechnen, wie groß die Primzahlen auch sind.</translation>
    </message>
    <message>
        <source>%1 and %2 share the prime %3: gcd(%4, %5) = %3 splits both moduli at once, %4 = %3 · %6 and %5 = %3 · %7.</source>
        <translation>%1 und %2 teilen die Primzahl %3: ggT(%4, %5) = %3 zerlegt beide Moduln auf einmal, %4 = %3 · %6 und %5 = %3 · %7.</translation>
    </message>
    <message>
        <source>%1 and %2 share the factor %3: gcd(%4, %5) = %3 splits both moduli at once, %4 = %3 · %6 and %5 = %3 · %7.</source>
        <translation>%1 und %2 teilen den Faktor %3: ggT(%4, %5) = %3 zerlegt beide Moduln auf einmal, %4 = %3 · %6 und %5 = %3 · %7.</translation>
    </message>
</context>
<context>
    <name>explain/text</name>
    <message>
        <source>Encrypting character by character is a substitution cipher: the same byte always gives the same cipher value, so letter frequencies show through and the text can be read without the key. That is why real RSA pads each message with random bytes (such as OAEP) and encrypts it as one large number, never a character at a time.</source>
        <translation>Zeichenweises Verschlüsseln ist eine Substitutionschiffre: Dasselbe Byte ergibt immer denselben Geheimwert, daher scheinen die Buchstabenhäufigkeiten durch, und der Klartext lässt sich ohne den Schlüssel lesen. Deshalb füllt echtes RSA jede Nachricht mit Zufallsbytes auf (etwa mit OAEP) und verschlüsselt sie als eine einzige große Zahl, nie zeichenweise.</translation>
    </message>
    <message>
        <source>Encrypting character by character is a substitution cipher: the same byte always gives the same cipher value (highlighted: %1), so letter frequencies show through and the text can be read without the key. That is why real RSA pads each message with random bytes (such as OAEP) and encrypts it as one large number, never a character at a time.</source>
        <translation>Zeichenweises Verschlüsseln ist eine Substitutionschiffre: Dasselbe Byte ergibt immer denselben Geheimwert (hervorgehoben: %1), daher scheinen die Buchstabenhäufigkeiten durch, und der Klartext lässt sich ohne den Schlüssel lesen. Deshalb füllt echtes RSA jede Nachricht mit Zufallsbytes auf (etwa mit OAEP) und verschlüsselt sie als eine einzige große Zahl, nie zeichenweise.</translation>
    </message>
    <message>
        <source>%1 gives %2 each of the %3 times</source>
        <translation>%1 ergibt %2, jedes der %3 Male</translation>
    </message>
    <message>
        <source>n = 0: the first squaring takes a remainder by 0, so the command fails with “Division by zero”.</source>
        <translation>n = 0: Das erste Quadrieren nimmt einen Rest durch 0, daher scheitert der Befehl mit „Division durch Null“.</translation>
    </message>
    <message>
        <source>Encrypting the text byte by byte: c = %1</source>
        <translation>Verschlüsseln des Textes Byte für Byte: c = %1</translation>
    </message>
    <message>
        <source>Decrypting the text byte by byte: b = %1</source>
        <translation>Entschlüsseln des Textes Byte für Byte: b = %1</translation>
    </message>
    <message>
        <source>The %1 is empty: nothing to encrypt.</source>
        <translation>„%1“ ist leer: nichts zu verschlüsseln.</translation>
    </message>
    <message>
        <source>The %1 is empty: nothing to decrypt.</source>
        <translation>„%1“ ist leer: nichts zu entschlüsseln.</translation>
    </message>
    <message>
        <source>Each byte b (a number from 0 to 255) is one message: c = %1, and the cipher character is the byte of that value.</source>
        <translation>Jedes Byte b (eine Zahl von 0 bis 255) ist eine Nachricht: c = %1, und das Geheimtextzeichen ist das Byte mit diesem Wert.</translation>
    </message>
    <message>
        <source>Each byte c (a number from 0 to 255) is one message: b = %1, and the plain character is the byte of that value.</source>
        <translation>Jedes Byte c (eine Zahl von 0 bis 255) ist eine Nachricht: b = %1, und das Klartextzeichen ist das Byte mit diesem Wert.</translation>
    </message>
    <message>
        <source>With %1 = 0 every byte gives 1 (%2 = 1).</source>
        <translation>Mit %1 = 0 ergibt jedes Byte 1 (%2 = 1).</translation>
    </message>
    <message>
        <source>With %1 = %2 every byte gives 1: the program halves a negative exponent toward 0, and a remainder of −1 never multiplies the byte in.</source>
        <translation>Mit %1 = %2 ergibt jedes Byte 1: Das Programm halbiert einen negativen Exponenten in Richtung 0, und ein Rest von −1 multipliziert das Byte nie hinein.</translation>
    </message>
    <message>
        <source>With %1 = 1 each byte stays as it is, not even reduced.</source>
        <translation>Mit %1 = 1 bleibt jedes Byte, wie es ist, nicht einmal reduziert.</translation>
    </message>
    <message>
        <source>low 8 bits</source>
        <translation>niedrigste 8 Bit</translation>
    </message>
    <message>
        <source>The %1 has %2 bytes; the table shows the first %3.</source>
        <translation>„%1“ hat %2 Bytes; die Tabelle zeigt die ersten %3.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s) at or above n = %1 (marked): %2. Encryption sees only b mod %1, so they come back as b mod %1, not as themselves.</source>
        <translation>
            <numerusform>%Ln Byte ist mindestens n = %1 (markiert): %2. Die Verschlüsselung sieht nur b mod %1, daher kommen sie als b mod %1 zurück, nicht als sie selbst.</numerusform>
            <numerusform>%Ln Bytes sind mindestens n = %1 (markiert): %2. Die Verschlüsselung sieht nur b mod %1, daher kommen sie als b mod %1 zurück, nicht als sie selbst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s) at or above n = %1 (marked): %2. No plain byte encrypts to them modulo %1.</source>
        <translation>
            <numerusform>%Ln Byte ist mindestens n = %1 (markiert): %2. Kein Klartextbyte wird modulo %1 zu ihnen verschlüsselt.</numerusform>
            <numerusform>%Ln Bytes sind mindestens n = %1 (markiert): %2. Kein Klartextbyte wird modulo %1 zu ihnen verschlüsselt.</numerusform>
        </translation>
    </message>
    <message>
        <source>n = %1 is above 256: Encript and Decript under the memos refuse it, since a value can reach %2 and a character holds 0 … 255. The stored character keeps only the low 8 bits (value mod 256; marked values do not fit), so it cannot be decrypted.</source>
        <translation>n = %1 ist größer als 256: „Verschlüsseln“ und „Entschlüsseln“ unter den Textfeldern lehnen es ab, da ein Wert %2 erreichen kann und ein Zeichen 0 … 255 fasst. Das gespeicherte Zeichen behält nur die niedrigsten 8 Bit (Wert mod 256; markierte Werte passen nicht), daher lässt es sich nicht entschlüsseln.</translation>
    </message>
    <message>
        <source>In the numbers form the %1 keeps each whole value %2 mod n, so every byte below n decrypts back exactly.</source>
        <translation>In der Zahlenform behält „%1“ jeden ganzen Wert %2 mod n, daher wird jedes Byte unter n genau zurück entschlüsselt.</translation>
    </message>
    <message>
        <source>Decrypting the numbers: b = %1</source>
        <translation>Entschlüsseln der Zahlen: b = %1</translation>
    </message>
    <message>
        <source>The Cipher holds no numbers: nothing to decrypt.</source>
        <translation>Der Geheimtext enthält keine Zahlen: nichts zu entschlüsseln.</translation>
    </message>
    <message>
        <source>The %1 holds no numbers: nothing to decrypt.</source>
        <translation>„%1“ enthält keine Zahlen: nichts zu entschlüsseln.</translation>
    </message>
    <message>
        <source>Each number c of the Cipher is one message: b = %1, and b is the byte of the Message; it must be 0 … 255.</source>
        <translation>Jede Zahl c des Geheimtexts ist eine Nachricht: b = %1, und b ist das Byte der Nachricht; es muss 0 … 255 sein.</translation>
    </message>
    <message>
        <source>Each number c of the %2 is one message: b = %1, and b is the byte of the %3; it must be 0 … 255.</source>
        <translation>Jede Zahl c in „%2“ ist eine Nachricht: b = %1, und b ist das Byte in „%3“; es muss 0 … 255 sein.</translation>
    </message>
    <message>
        <source>not a byte</source>
        <translation>kein Byte</translation>
    </message>
    <message>
        <source>The Cipher has %1 numbers; the table shows the first %2.</source>
        <translation>Der Geheimtext hat %1 Zahlen; die Tabelle zeigt die ersten %2.</translation>
    </message>
    <message>
        <source>The %1 has %2 numbers; the table shows the first %3.</source>
        <translation>„%1“ hat %2 Zahlen; die Tabelle zeigt die ersten %3.</translation>
    </message>
    <message>
        <source>%1: the reading of the Cipher stops there.</source>
        <translation>%1: Das Lesen des Geheimtexts endet dort.</translation>
    </message>
    <message>
        <source>%1: the reading of the %2 stops there.</source>
        <translation>%1: Das Lesen von „%2“ endet dort.</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>explain/warnings</name>
    <message>
        <source>%1 = %2: %3. RSA needs two primes.</source>
        <translation>%1 = %2: %3. RSA braucht zwei Primzahlen.</translation>
    </message>
    <message>
        <source>With this %1 the keys are not sure to decrypt every number.</source>
        <translation>Mit diesem %1 ist nicht sicher, dass die Schlüssel jede Zahl entschlüsseln.</translation>
    </message>
    <message>
        <source>p = q = %1: n = %2 = %3, whose φ is p(p − 1) = %4, not %5 = %6. RSA needs two different primes.</source>
        <translation>p = q = %1: n = %2 = %3, dessen φ gleich p(p − 1) = %4 ist, nicht %5 = %6. RSA braucht zwei verschiedene Primzahlen.</translation>
    </message>
    <message>
        <source>p = q = %1: n = %2 = %3 is a square; RSA needs two different primes.</source>
        <translation>p = q = %1: n = %2 = %3 ist ein Quadrat; RSA braucht zwei verschiedene Primzahlen.</translation>
    </message>
    <message>
        <source>n = 0: every Encript and Decript fails with “Division by zero”.</source>
        <translation>n = 0: Jedes Verschlüsseln und Entschlüsseln scheitert mit „Division durch Null“.</translation>
    </message>
    <message>
        <source>n = %1: every number modulo 1 is 0, so every encrypted number and byte is 0.</source>
        <translation>n = %1: Jede Zahl modulo 1 ist 0, daher ist jede verschlüsselte Zahl und jedes verschlüsselte Byte 0.</translation>
    </message>
    <message>
        <source>n = %1 is not p · q = %2: press Generate.</source>
        <translation>n = %1 ist nicht p · q = %2: Klicke auf „Erzeugen“.</translation>
    </message>
    <message>
        <source>The key lists belong to p = %1 and q = %2, not to the p and q shown: press Generate.</source>
        <translation>Die Schlüssellisten gehören zu p = %1 und q = %2, nicht zu den angezeigten p und q: Klicke auf „Erzeugen“.</translation>
    </message>
    <message>
        <source>No key is selected: press Generate, then select a key under %1.</source>
        <translation>Kein Schlüssel gewählt: Klicke auf „Erzeugen“ und wähle dann unter „%1“ einen Schlüssel.</translation>
    </message>
    <message>
        <source>No key is selected, and there is none to select: p = %1 and q = %2 give no keys.</source>
        <translation>Kein Schlüssel gewählt, und es gibt keinen zur Auswahl: p = %1 und q = %2 ergeben keine Schlüssel.</translation>
    </message>
    <message>
        <source>No key is selected: select a key under %1.</source>
        <translation>Kein Schlüssel gewählt: Wähle unter „%1“ einen Schlüssel.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s) of the %1 at or above n = %2 not coming back: %3. Encryption sees only b mod %2.</source>
        <translation>
            <numerusform>%Ln Byte in „%1“ ist mindestens n = %2 und kommt nicht zurück: %3. Die Verschlüsselung sieht nur b mod %2.</numerusform>
            <numerusform>%Ln Bytes in „%1“ sind mindestens n = %2 und kommen nicht zurück: %3. Die Verschlüsselung sieht nur b mod %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 at or below −%2: decrypting gives a number from −%3 to %3, never that one (those).</source>
        <translation>
            <numerusform>%1 ist höchstens −%2: Das Entschlüsseln ergibt eine Zahl von −%3 bis %3, nie diese.</numerusform>
            <numerusform>%1 sind höchstens −%2: Das Entschlüsseln ergibt eine Zahl von −%3 bis %3, nie diese.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>print/document</name>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Print the explanation</source>
        <translation>Erklärung drucken</translation>
    </message>
</context>
<context>
    <name>print/names</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a control character in a name</source>
        <translation>ein Steuerzeichen in einem Namen</translation>
    </message>
    <message>
        <source>no name in column %1, which the header names</source>
        <translation>kein Name in Spalte %1, die die Kopfzeile nennt</translation>
    </message>
    <message>
        <source>%1 fields where a line holds one name: write a name with a comma in double quotes (&quot;Nguyen, Thi Lan&quot;), or begin the file with a header such as name,class</source>
        <translation>%1 Felder, wo eine Zeile einen Namen enthält: schreib einen Namen mit Komma in doppelte Anführungszeichen (&quot;Nguyen, Thi Lan&quot;) oder beginne die Datei mit einer Kopfzeile wie name,class</translation>
    </message>
    <message>
        <source>UTF-16 text; save the file as UTF-8</source>
        <translation>Text in UTF-16; speichere die Datei als UTF-8</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is named again (first on line %2)</source>
        <translation>„%1“ steht noch einmal da (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>names no student (one name a line)</source>
        <translation>nennt keine Schülerin und keinen Schüler (ein Name je Zeile)</translation>
    </message>
</context>
<context>
    <name>print/worksheet</name>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Check your answers in rsa-demo: on its Exercise page, type your name exactly as above and choose %1 digits. It gives you the same numbers and checks each answer, with a hint when one is wrong.</source>
        <translation>Prüfe deine Antworten in rsa-demo: Gib auf der Seite „Übung“ deinen Namen genau wie oben ein und wähle %1 Ziffern. Du bekommst dieselben Zahlen, und jede Antwort wird geprüft, mit einem Hinweis, wenn eine falsch ist.</translation>
    </message>
    <message>
        <source>Check your answers in rsa-demo: on its Exercise page, type your name exactly as above, the class code %1 and choose %2 digits. It gives you the same numbers and checks each answer, with a hint when one is wrong.</source>
        <translation>Prüfe deine Antworten in rsa-demo: Gib auf der Seite „Übung“ deinen Namen genau wie oben und den Klassencode %1 ein und wähle %2 Ziffern. Du bekommst dieselben Zahlen, und jede Antwort wird geprüft, mit einem Hinweis, wenn eine falsch ist.</translation>
    </message>
    <message>
        <source>RSA by hand</source>
        <translation>RSA von Hand</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Blatt %1 von %2</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Primes of %1 digits</source>
        <translation>Primzahlen mit %1 Ziffern</translation>
    </message>
    <message>
        <source>Class code: %1  ·  primes of %2 digits</source>
        <translation>Klassencode: %1  ·  Primzahlen mit %2 Ziffern</translation>
    </message>
    <message>
        <source>Your numbers:</source>
        <translation>Deine Zahlen:</translation>
    </message>
    <message>
        <source>Work out, with pencil, paper and a calculator:</source>
        <translation>Berechne mit Bleistift, Papier und Taschenrechner:</translation>
    </message>
    <message>
        <source>The modulus n = p · q.</source>
        <translation>Den Modul n = p · q.</translation>
    </message>
    <message>
        <source>φ = (p − 1)(q − 1).</source>
        <translation>φ = (p − 1)(q − 1).</translation>
    </message>
    <message>
        <source>The private exponent d, the inverse of e modulo φ: e · d ≡ 1 (mod φ), 1 &lt; d &lt; φ.</source>
        <translation>Den privaten Exponenten d, das Inverse von e modulo φ: e · d ≡ 1 (mod φ), 1 &lt; d &lt; φ.</translation>
    </message>
    <message>
        <source>Encrypt m: c = m%1 mod n.</source>
        <translation>Verschlüssele m: c = m%1 mod n.</translation>
    </message>
    <message>
        <source>Decrypt c′: m′ = c′%1 mod n.</source>
        <translation>Entschlüssele c′: m′ = c′%1 mod n.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>bit of %1</source>
        <translation>Bit von %1</translation>
    </message>
    <message>
        <source>b · result</source>
        <translation>b · Ergebnis</translation>
    </message>
    <message>
        <source>result = b · result mod n</source>
        <translation>Ergebnis = b · Ergebnis mod n</translation>
    </message>
    <message>
        <source>The method, to fill in: %1</source>
        <translation>Das Verfahren zum Ausfüllen: %1</translation>
    </message>
    <message>
        <source>Sheet %1 of %2, back</source>
        <translation>Blatt %1 von %2, Rückseite</translation>
    </message>
    <message>
        <source>3. d by extended Euclid. Divide φ by e, then each divisor by the remainder (a = q · b + r) until the remainder is 1; write each remainder as a combination of φ and e. The coefficient of e in the last is d (add φ if it is negative).</source>
        <translation>3. d mit dem erweiterten euklidischen Algorithmus. Teile φ durch e, dann jeden Divisor durch den Rest (a = q · b + r), bis der Rest 1 ist; schreib jeden Rest als Kombination von φ und e. Der Koeffizient von e in der letzten ist d (addiere φ, wenn er negativ ist).</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>d = ____________     check: e · d mod φ = ____________</source>
        <translation>d = ____________     Probe: e · d mod φ = ____________</translation>
    </message>
    <message>
        <source>4. c = mᵉ mod n by square and multiply. Start with b = m and result = 1. For each bit of e from the lowest (bit 0): from bit 1 on, b = b · b mod n; where the bit is 1, result = b · result mod n. The last result is c.</source>
        <translation>4. c = mᵉ mod n mit Square-and-Multiply. Beginne mit b = m und Ergebnis = 1. Für jedes Bit von e ab dem niedrigsten (Bit 0): ab Bit 1 gilt b = b · b mod n; wo das Bit 1 ist, Ergebnis = b · Ergebnis mod n. Das letzte Ergebnis ist c.</translation>
    </message>
    <message>
        <source>5. m′ = c′ᵈ mod n in the same way, from b = c′ (as many rows as d has bits).</source>
        <translation>5. m′ = c′ᵈ mod n ebenso, ab b = c′ (so viele Zeilen, wie d Binärstellen hat).</translation>
    </message>
    <message>
        <source>RSA worksheets</source>
        <translation>RSA-Arbeitsblätter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:9pt&quot;&gt;Release code: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp; Give it to the class when the answers may be shown: typed beside Reveal on the Exercise page, it unlocks Reveal.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:9pt&quot;&gt;Freigabecode: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp; Gib ihn der Klasse, sobald die Antworten gezeigt werden dürfen: neben „Aufdecken“ auf der Seite „Übung“ eingegeben, schaltet er „Aufdecken“ frei.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits. The students&apos; sheets are in a file of their own.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n Arbeitsblatt, Primzahlen mit %1 Ziffern. Die Blätter der Schülerinnen und Schüler sind in einer eigenen Datei.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n Arbeitsblätter, Primzahlen mit %1 Ziffern. Die Blätter der Schülerinnen und Schüler sind in einer eigenen Datei.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits, class code %2. The students&apos; sheets are in a file of their own.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n Arbeitsblatt, Primzahlen mit %1 Ziffern, Klassencode %2. Die Blätter der Schülerinnen und Schüler sind in einer eigenen Datei.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n Arbeitsblätter, Primzahlen mit %1 Ziffern, Klassencode %2. Die Blätter der Schülerinnen und Schüler sind in einer eigenen Datei.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:9pt&quot;&gt;n = p · q, φ = (p − 1)(q − 1), d the inverse of e modulo φ (the smallest d ≥ 2 with e · d ≡ 1 mod φ; the program also takes a d with e · d ≡ 1 modulo λ = lcm(p − 1, q − 1)), c = m&lt;sup&gt;e&lt;/sup&gt; mod n, m′ = c′&lt;sup&gt;d&lt;/sup&gt; mod n.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:9pt&quot;&gt;n = p · q, φ = (p − 1)(q − 1), d das Inverse von e modulo φ (das kleinste d ≥ 2 mit e · d ≡ 1 mod φ; das Programm nimmt auch ein d mit e · d ≡ 1 modulo λ = kgV(p − 1, q − 1)), c = m&lt;sup&gt;e&lt;/sup&gt; mod n, m′ = c′&lt;sup&gt;d&lt;/sup&gt; mod n.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RSA worksheets: ANSWER KEY, for the teacher only</source>
        <translation>RSA-Arbeitsblätter: Lösungsblatt, nur für die Lehrkraft</translation>
    </message>
    <message>
        <source>ANSWER KEY – for the teacher only: do not hand out</source>
        <translation>Lösungsblatt – nur für die Lehrkraft: nicht austeilen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is the names file: choose another output</source>
        <translation>„%1“ ist die Namensdatei: wähle eine andere Ausgabe</translation>
    </message>
    <message>
        <source>%1 and %2 name the same file</source>
        <translation>%1 und %2 nennen dieselbe Datei</translation>
    </message>
    <message>
        <source>the worksheets (PDF)</source>
        <translation>die Arbeitsblätter (PDF)</translation>
    </message>
    <message>
        <source>the answer key (PDF)</source>
        <translation>das Lösungsblatt (PDF)</translation>
    </message>
    <message>
        <source>the answer key (CSV)</source>
        <translation>das Lösungsblatt (CSV)</translation>
    </message>
</context>
<context>
    <name>print/worksheetcommand</name>
    <message>
        <source>Usage: rsa-demo worksheet --names FILE [--digits D] [--seed TEXT]
                          [--output OUT.pdf] [--key KEY.pdf] [--answers KEY.csv]
                          [--page-size a4|letter]

Makes RSA worksheets for a class as two PDFs: the students&apos; sheets, a page
for each name in FILE, with the student&apos;s name, her primes p and q, a public
exponent e, a message m and a cipher number c&apos;, the five tasks (n, phi, d,
c = m^e mod n and m&apos; = c&apos;^d mod n) and room to write; and the answer key, for
the teacher only, in a file of its own so that printing the sheets hands out
no answers. On the window&apos;s Exercise page a student gets the same numbers
from her name (and the class code), and the program checks her answers.

Options:
  --names FILE       the names, UTF-8: one a line, or CSV whose header names
                     the name column (name,class); a name with a comma in
                     double quotes; blank lines are skipped (&quot;-&quot;: standard input)
  --digits D         the decimal digits of p and q, 2 to 9 (default 3)
  --seed TEXT        the class code: each student&apos;s numbers come from the seed
                     TEXT/NAME (without it, from NAME), so her p and q are those
                     of &apos;rsa-demo primes --digits D --seed TEXT/NAME&apos;
  --output OUT.pdf   the students&apos; sheets (default worksheets.pdf; &quot;-&quot;:
                     standard output)
  --key KEY.pdf      the answer key (default beside OUT: class-worksheets.pdf
                     gives class-ANSWERS-teacher-only.pdf, x.pdf
                     x-ANSWERS-teacher-only.pdf; needed with --output -)
  --answers KEY.csv  the answer key as CSV as well, with the header
                     name,p,q,n,phi,e,d,m,c,c2,m2 (c = m^e mod n, m2 = c2^d mod n)
  --page-size SIZE   a4 or letter (default letter in a US locale, else a4)
  -h, --help         this help

Exit status: 0 on success; 1 when the names file cannot be read, is empty or
names a student twice, or an output cannot be written (then no output file is
written: each goes to a new file beside it, and all take their names at the
end; a device or FIFO among them is written just before); 2 on a usage error,
such as digits outside 2 to 9 or two outputs that are one file.
</source>
        <translation>Aufruf: rsa-demo worksheet --names FILE [--digits D] [--seed TEXT]
                          [--output OUT.pdf] [--key KEY.pdf] [--answers KEY.csv]
                          [--page-size a4|letter]

Erzeugt RSA-Arbeitsblätter für eine Klasse als zwei PDFs: die Blätter der
Schülerinnen und Schüler, eine Seite für jeden Namen in FILE, mit dem Namen,
den eigenen Primzahlen p und q, einem öffentlichen Exponenten e, einer
Nachricht m und einer Geheimzahl c&apos;, den fünf Aufgaben (n, phi, d,
c = m^e mod n und m&apos; = c&apos;^d mod n) und Platz zum Rechnen; und das
Lösungsblatt, nur für die Lehrkraft, in einer eigenen Datei, damit beim
Drucken der Blätter keine Lösungen verteilt werden. Auf der Seite „Übung“ des
Fensters bekommt jede Schülerin und jeder Schüler zum eigenen Namen (und dem
Klassencode) dieselben Zahlen, und das Programm prüft die Antworten.

Optionen:
  --names FILE       die Namen, UTF-8: einer je Zeile, oder CSV, deren
                     Kopfzeile die Namensspalte nennt (name,class); ein Name
                     mit Komma in doppelten Anführungszeichen; leere Zeilen
                     werden übersprungen („-“: Standardeingabe)
  --digits D         die Dezimalziffern von p und q, 2 bis 9 (Vorgabe 3)
  --seed TEXT        der Klassencode: die Zahlen kommen aus dem Startwert
                     TEXT/NAME (ohne ihn aus NAME), also sind p und q die von
                     „rsa-demo primes --digits D --seed TEXT/NAME“
  --output OUT.pdf   die Blätter der Klasse (Vorgabe worksheets.pdf; „-“:
                     Standardausgabe)
  --key KEY.pdf      das Lösungsblatt (Vorgabe neben OUT: class-worksheets.pdf
                     ergibt class-ANSWERS-teacher-only.pdf, x.pdf
                     x-ANSWERS-teacher-only.pdf; nötig bei --output -)
  --answers KEY.csv  das Lösungsblatt zusätzlich als CSV, mit der Kopfzeile
                     name,p,q,n,phi,e,d,m,c,c2,m2 (c = m^e mod n, m2 = c2^d mod n)
  --page-size SIZE   a4 oder letter (Vorgabe letter in US-Locale, sonst a4)
  -h, --help         diese Hilfe

Rückgabewert: 0 bei Erfolg; 1, wenn die Namensdatei nicht lesbar oder leer ist
oder einen Namen zweimal nennt oder eine Ausgabe sich nicht schreiben lässt
(dann wird keine Ausgabedatei geschrieben: jede geht zuerst in eine neue Datei
daneben, und alle bekommen ihre Namen am Ende; ein Gerät oder FIFO darunter
wird kurz davor beschrieben); 2 bei einem Aufruffehler, etwa Ziffern außerhalb
von 2 bis 9 oder zwei Ausgaben, die eine Datei sind.
</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;</source>
        <translation>Unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>worksheet needs --names FILE</source>
        <translation>Für die Arbeitsblätter braucht worksheet --names FILE</translation>
    </message>
    <message>
        <source>with --output -, name the answer key&apos;s file with --key</source>
        <translation>bei --output - nenne die Datei des Lösungsblatts mit --key</translation>
    </message>
    <message>
        <source>--digits takes a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>--digits nimmt eine Zahl von %1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>--page-size takes a4 or letter, not &apos;%1&apos;</source>
        <translation>--page-size nimmt a4 oder letter, nicht „%1“</translation>
    </message>
    <message>
        <source>Try &apos;rsa-demo worksheet --help&apos; for more information.</source>
        <translation>Mehr zu den Arbeitsblättern mit „rsa-demo worksheet --help“.</translation>
    </message>
</context>
<context>
    <name>rsa/keycolumn</name>
    <message>
        <source>e = d = %1: this key is its own inverse, so encrypting and decrypting are the same operation.</source>
        <translation>e = d = %1: Dieser Schlüssel ist sein eigenes Inverses, daher sind Verschlüsseln und Entschlüsseln dieselbe Rechnung.</translation>
    </message>
</context>
<context>
    <name>session/attacks</name>
    <message>
        <source>from the key (n, e) = (%1, %2) selected on the Keys page</source>
        <translation>aus dem Schlüssel (n, e) = (%1, %2), auf der Seite „Schlüssel“ ausgewählt</translation>
    </message>
    <message>
        <source>from the key (n, e) = (%1, %2) selected on the Keys page and the cipher numbers Encript wrote with it</source>
        <translation>aus dem Schlüssel (n, e) = (%1, %2), auf der Seite „Schlüssel“ ausgewählt, und den Geheimzahlen, die „Verschlüsseln“ damit schrieb</translation>
    </message>
    <message>
        <source>from their key and the Cipher on Exchange</source>
        <translation>aus dem Schlüssel des Gegenübers und dem Geheimtext auf „Austausch“</translation>
    </message>
    <message>
        <source>from %1&apos;s key and the Cipher on Exchange</source>
        <translation>aus dem Schlüssel von %1 und dem Geheimtext auf „Austausch“</translation>
    </message>
    <message>
        <source>from the message last signed or verified on Exchange, with its key and signature</source>
        <translation>aus der zuletzt auf „Austausch“ signierten oder geprüften Nachricht, mit ihrem Schlüssel und ihrer Signatur</translation>
    </message>
    <message>
        <source>from the message %1 signed on Exchange, with its key and signature</source>
        <translation>aus der Nachricht, die %1 auf „Austausch“ signierte, mit ihrem Schlüssel und ihrer Signatur</translation>
    </message>
    <message>
        <source>; the owner&apos;s d is not known to the page: type it to play the owner</source>
        <translation>; das d des Besitzers kennt die Seite nicht: Gib es ein, um den Besitzer zu spielen</translation>
    </message>
    <message>
        <source>%1 has no keys to make</source>
        <translation>„%1“ erzeugt keine Schlüssel</translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>One message sent with e = 3 to three keys: the Chinese remainder theorem joins the three ciphers into m³, then the cube root.</source>
        <translation>Eine Nachricht, mit e = 3 an drei Schlüssel gesendet: Der chinesische Restsatz verbindet die drei Geheimtexte zu m³, dann folgt die Kubikwurzel.</translation>
    </message>
    <message>
        <source>&amp;Make keys for this attack</source>
        <translation>&amp;Schlüssel für diesen Angriff erzeugen</translation>
    </message>
    <message>
        <source>Draw three keys with e = 3 from six distinct primes of four digits and send one message to all three: into n₁, c₁, n₂, c₂, n₃, c₃.</source>
        <translation>Ziehe drei Schlüssel mit e = 3 aus sechs verschiedenen vierstelligen Primzahlen und sende eine Nachricht an alle drei: in n₁, c₁, n₂, c₂, n₃, c₃.</translation>
    </message>
    <message>
        <source>Common factor</source>
        <translation>Gemeinsamer Faktor</translation>
    </message>
    <message>
        <source>Over the class list of the Exchange page: a gcd of two moduli above 1 is a prime both share, and it breaks both keys.</source>
        <translation>Über die Klassenliste der Seite „Austausch“: Ein ggT zweier Moduln größer als 1 ist eine Primzahl, die beide teilen, und sie knackt beide Schlüssel.</translation>
    </message>
    <message>
        <source>Common modulus</source>
        <translation>Gemeinsamer Modul</translation>
    </message>
    <message>
        <source>One n, two exponents that share no factor, the same message: Bezout&apos;s coefficients combine the two ciphers into m.</source>
        <translation>Ein n, zwei teilerfremde Exponenten, dieselbe Nachricht: Die Bézout-Koeffizienten verbinden die beiden Geheimtexte zu m.</translation>
    </message>
    <message>
        <source>Draw two primes of four digits, one n with two exponents that share no factor, and one message encrypted with both: into n, e₁, e₂, c₁, c₂.</source>
        <translation>Ziehe zwei vierstellige Primzahlen, ein n mit zwei teilerfremden Exponenten und eine mit beiden verschlüsselte Nachricht: in n, e₁, e₂, c₁, c₂.</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>With the public key alone, Eve encrypts every possible block and looks each cipher value up: no factoring at all.</source>
        <translation>Allein mit dem öffentlichen Schlüssel verschlüsselt Eve jeden möglichen Block und schlägt jeden Geheimwert nach: ganz ohne Zerlegung.</translation>
    </message>
    <message>
        <source>Message read:</source>
        <translation>Gelesene Nachricht:</translation>
    </message>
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
    <message>
        <source>Forgery by reduced hash</source>
        <translation>Fälschung über den reduzierten Hashwert</translation>
    </message>
    <message>
        <source>With a signature s: Eve takes the signed message, or types the message she wants signed, and appends “ #1”, “ #2”, … until one has the hash modulo n that sᵉ mod n gives; s fits it too.</source>
        <translation>Mit einer Signatur s: Eve nimmt die signierte Nachricht oder tippt die Nachricht, die sie signiert haben will, und hängt „ #1“, „ #2“, … an, bis eine den Hashwert modulo n hat, den sᵉ mod n ergibt; s passt auch zu ihr.</translation>
    </message>
    <message>
        <source>Malleability</source>
        <translation>Verformbarkeit</translation>
    </message>
    <message>
        <source>Eve multiplies c by tᵉ mod n; the owner&apos;s decryption gives t·m, and she divides by t.</source>
        <translation>Eve multipliziert c mit tᵉ mod n; die Entschlüsselung durch den Besitzer ergibt t·m, und sie teilt durch t.</translation>
    </message>
    <message>
        <source>m = (owner reads)·t⁻¹:</source>
        <translation>m = (Besitzer liest)·t⁻¹:</translation>
    </message>
    <message>
        <source>Small e</source>
        <translation>Kleines e</translation>
    </message>
    <message>
        <source>e = 3 and m³ &lt; n: the cipher was never reduced modulo n, so its ordinary cube root is m.</source>
        <translation>e = 3 und m³ &lt; n: Der Geheimtext wurde nie modulo n reduziert, daher ist seine gewöhnliche Kubikwurzel m.</translation>
    </message>
    <message>
        <source>Draw two primes of four digits and make a key with e = 3 and a message m with m³ &lt; n, into n, e and c.</source>
        <translation>Ziehe zwei vierstellige Primzahlen und erzeuge einen Schlüssel mit e = 3 und eine Nachricht m mit m³ &lt; n, in n, e und c.</translation>
    </message>
    <message>
        <source>Small d (Wiener)</source>
        <translation>Kleines d (Wiener)</translation>
    </message>
    <message>
        <source>d &lt; n^(1/4)/3 and q &lt; p &lt; 2q: k/d is a convergent of the continued fraction of e/n. Make a key with a small d to try it on.</source>
        <translation>d &lt; n^(1/4)/3 und q &lt; p &lt; 2q: k/d ist ein Näherungsbruch des Kettenbruchs von e/n. Erzeuge einen Schlüssel mit kleinem d, um es zu probieren.</translation>
    </message>
    <message>
        <source>&amp;Make a key with small d</source>
        <translation>Schlüssel mit kleinem d &amp;erzeugen</translation>
    </message>
    <message>
        <source>Draw two primes of four digits and make a key whose d is below n^(1/4)/3, into n and e: the key to try Wiener&apos;s attack on.</source>
        <translation>Ziehe zwei vierstellige Primzahlen und erzeuge einen Schlüssel, dessen d kleiner als n^(1/4)/3 ist, in n und e: der Schlüssel, an dem du den Wiener-Angriff probierst.</translation>
    </message>
</context>
<context>
    <name>session/attacks/broadcast</name>
    <message>
        <source>m = %1: the cube root of the combined C.</source>
        <translation>m = %1: die Kubikwurzel des verbundenen C.</translation>
    </message>
    <message>
        <source>Three keys with e = 3 and one message sent to all three: Run attack reads it.</source>
        <translation>Drei Schlüssel mit e = 3 und eine Nachricht an alle drei: „Angriff starten“ liest sie.</translation>
    </message>
</context>
<context>
    <name>session/attacks/common</name>
    <message>
        <source>%1 = %2 is negative: the attacks work on numbers from 0 up</source>
        <translation>%1 = %2 ist negativ: Die Angriffe arbeiten mit Zahlen ab 0</translation>
    </message>
    <message>
        <source>%1: %2 is negative, and a cipher value is a number from 0 to n - 1</source>
        <translation>%1: %2 ist negativ, und ein Geheimwert ist eine Zahl von 0 bis n - 1</translation>
    </message>
    <message>
        <source>n and e are window numbers, below 2^63</source>
        <translation>n und e sind Zahlen des Fensters, kleiner als 2^63</translation>
    </message>
</context>
<context>
    <name>session/attacks/commonfactor</name>
    <message>
        <source>Common factor works on a class list of two keys or more: open one on the Exchange page (Alt+2, Open class list)</source>
        <translation>„Gemeinsamer Faktor“ braucht eine Klassenliste mit zwei Schlüsseln oder mehr: Öffne eine auf der Seite „Austausch“ (Alt+2, „Klassenliste öffnen“)</translation>
    </message>
    <message>
        <source>No two of the %1 keys share a prime: the gcd of every modulus with the product of the others is 1.</source>
        <translation>Keine zwei der %1 Schlüssel haben eine Primzahl gemeinsam: Der ggT jedes Moduls mit dem Produkt der anderen ist 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of %1 key(s) broken: each shares a prime with another key. The first: %2 (its p, q and d are shown); choose a row of Broken keys for another.</source>
        <translation>
            <numerusform>%Ln von %1 Schlüsseln ist geknackt: Jeder hat eine Primzahl mit einem anderen Schlüssel gemeinsam. Der erste: %2 (sein p, q und d werden gezeigt); wähle eine Zeile unter „Geknackte Schlüssel“ für einen anderen.</numerusform>
            <numerusform>%Ln von %1 Schlüsseln sind geknackt: Jeder hat eine Primzahl mit einem anderen Schlüssel gemeinsam. Der erste: %2 (sein p, q und d werden gezeigt); wähle eine Zeile unter „Geknackte Schlüssel“ für einen anderen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>session/attacks/commonmodulus</name>
    <message>
        <source>m = %1 from %2 · %3 mod n.</source>
        <translation>m = %1 aus %2 · %3 mod n.</translation>
    </message>
    <message>
        <source>One n, two exponents, one message encrypted with both: Run attack reads it.</source>
        <translation>Ein n, zwei Exponenten, eine mit beiden verschlüsselte Nachricht: „Angriff starten“ liest sie.</translation>
    </message>
</context>
<context>
    <name>session/attacks/dictionary</name>
    <message>
        <source>Cipher values</source>
        <translation>Geheimwerte</translation>
    </message>
    <message>
        <source>A block holds 1 symbol or more</source>
        <translation>Ein Block fasst 1 Zeichen oder mehr</translation>
    </message>
    <message>
        <source>Decimal pairs take at most 100 symbols; %1 has %2</source>
        <translation>Dezimalpaare fassen höchstens 100 Zeichen; %1 hat %2</translation>
    </message>
    <message numerus="yes">
        <source>Read %1 of %Ln distinct cipher value(s) from %2 blocks encrypted with the public key alone (? where none or several blocks fit).</source>
        <translation>
            <numerusform>%1 von %Ln verschiedenen Geheimwert gelesen, aus %2 allein mit dem öffentlichen Schlüssel verschlüsselten Blöcken (? wo kein oder mehrere Blöcke passen).</numerusform>
            <numerusform>%1 von %Ln verschiedenen Geheimwerten gelesen, aus %2 allein mit dem öffentlichen Schlüssel verschlüsselten Blöcken (? wo kein oder mehrere Blöcke passen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %1 of %Ln distinct cipher value(s) from %2 blocks encrypted with the public key alone.</source>
        <translation>
            <numerusform>%1 von %Ln verschiedenen Geheimwert gelesen, aus %2 allein mit dem öffentlichen Schlüssel verschlüsselten Blöcken.</numerusform>
            <numerusform>%1 von %Ln verschiedenen Geheimwerten gelesen, aus %2 allein mit dem öffentlichen Schlüssel verschlüsselten Blöcken.</numerusform>
        </translation>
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
        <translation>„Geheimzahlen“</translation>
    </message>
    <message>
        <source>n = %1 is below 2: there is nothing to factor</source>
        <translation>n = %1 ist kleiner als 2: Es gibt nichts zu zerlegen</translation>
    </message>
    <message>
        <source>n = %1 is prime: φ(n) = n − 1 without factoring anything</source>
        <translation>n = %1 ist eine Primzahl: φ(n) = n − 1, ohne etwas zu zerlegen</translation>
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
<context>
    <name>session/attacks/forgery</name>
    <message>
        <source>n = 0 is no modulus: a signature is a number modulo n</source>
        <translation>n = 0 ist kein Modul: Eine Signatur ist eine Zahl modulo n</translation>
    </message>
    <message>
        <source>s = %1 is not below n = %2: a signature is a number from 0 to n - 1</source>
        <translation>s = %1 ist nicht kleiner als n = %2: Eine Signatur ist eine Zahl von 0 bis n - 1</translation>
    </message>
    <message>
        <source>No message of %1 tries has the signature&apos;s hash modulo n = %2; a search takes n tries on average.</source>
        <translation>Keine Nachricht aus %1 Versuchen hat den Hashwert der Signatur modulo n = %2; eine Suche braucht im Mittel n Versuche.</translation>
    </message>
    <message numerus="yes">
        <source>s verifies the message with “%1” appended, found after %Ln try(s).</source>
        <translation>
            <numerusform>s passt zur Nachricht mit angehängtem „%1“, gefunden nach %Ln Versuch.</numerusform>
            <numerusform>s passt zur Nachricht mit angehängtem „%1“, gefunden nach %Ln Versuchen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>session/attacks/malleability</name>
    <message>
        <source>The owner decrypts c′ = %1 to %2; divided by t: m = %3.</source>
        <translation>Der Besitzer entschlüsselt c′ = %1 zu %2; geteilt durch t: m = %3.</translation>
    </message>
</context>
<context>
    <name>session/attacks/smalle</name>
    <message>
        <source>m = %1: the root of c.</source>
        <translation>m = %1: die Wurzel von c.</translation>
    </message>
    <message>
        <source>A key with e = 3 and a message with m³ &lt; n: Run attack reads m.</source>
        <translation>Ein Schlüssel mit e = 3 und eine Nachricht mit m³ &lt; n: „Angriff starten“ liest m.</translation>
    </message>
</context>
<context>
    <name>session/attacks/wiener</name>
    <message>
        <source>d = %1 from the convergent k/d = %2/%3 of e/n: n = %4 · %5.</source>
        <translation>d = %1 aus dem Näherungsbruch k/d = %2/%3 von e/n: n = %4 · %5.</translation>
    </message>
    <message>
        <source>A key with d below n^(1/4)/3: Run attack finds d from n and e.</source>
        <translation>Ein Schlüssel mit d kleiner als n^(1/4)/3: „Angriff starten“ findet d aus n und e.</translation>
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
        <translation>Mit diesem Schlüssel darf jeder für das Gegenüber verschlüsseln („Fürs Gegenüber verschlüsseln“), und nur sein privater Exponent d entschlüsselt. „Mit dem des Gegenübers prüfen“ prüft eine mit diesem d gemachte Signatur. Auch Eve hat diesen Schlüssel: „Schlüssel knacken“ zeigt, was sie damit macht.</translation>
    </message>
    <message>
        <source>With this key anyone may encrypt for %1 (Encrypt for them), and only %1’s private exponent d decrypts. Verify checks a signature made with that d. Eve has this key too: Break their key shows what she does with it.</source>
        <translation>Mit diesem Schlüssel darf jeder für %1 verschlüsseln („Fürs Gegenüber verschlüsseln“), und nur der private Exponent d von %1 entschlüsselt. „Mit dem des Gegenübers prüfen“ prüft eine mit diesem d gemachte Signatur. Auch Eve hat diesen Schlüssel: „Schlüssel knacken“ zeigt, was sie damit macht.</translation>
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
        <translation>„Auf der Schlüsselseite öffnen“ (neben „Schlüssel knacken“) setzt dort p = %1 und q = %2 ein und erzeugt die Schlüssel, mit e = %3 gewählt: Seine Zeile zeigt das d, das Eve gefunden hat.</translation>
    </message>
    <message>
        <source>Open on Keys page (beside Break their key) puts p = %1 and q = %2 there and generates: e = %3 is not among its %4, the exponents from 2 to φ − 1 = %5 that share no factor with φ = %6.</source>
        <translation>„Auf der Schlüsselseite öffnen“ (neben „Schlüssel knacken“) setzt dort p = %1 und q = %2 ein und erzeugt die Schlüssel: e = %3 ist nicht unter ihren „%4“, den Exponenten von 2 bis φ − 1 = %5 ohne gemeinsamen Faktor mit φ = %6.</translation>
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
        <source>“%1”</source>
        <translation>„%1“</translation>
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
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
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
    <message numerus="yes">
        <source>of %n symbol(s) %1</source>
        <translation>
            <numerusform>aus %n Symbol %1</numerusform>
            <numerusform>aus %n Symbolen %1</numerusform>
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
