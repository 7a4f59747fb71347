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
        <translation>Kann keine Klasse eröffnen: %1</translation>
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
        <translation>Kann „%1“ nicht schreiben: %2</translation>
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
        <translation>kann auf Port %1 keine Klasse eröffnen: %2</translation>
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
        <translation>die Verbindung zur Klasse ist verloren; trete wieder bei</translation>
    </message>
    <message>
        <source>--seconds takes a number above 0, up to 3600</source>
        <translation>--seconds nimmt eine Zahl über 0, bis 3600</translation>
    </message>
    <message>
        <source>cannot listen on UDP port %1</source>
        <translation>kann nicht auf UDP-Port %1 lauschen</translation>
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
        <translation>Hat die Primzahl %1 mit dem Modul von %2 gemeinsam: Ein ggT bricht beide Schlüssel (der Angriff „Gemeinsamer Faktor“ findet ihn).</translation>
    </message>
    <message>
        <source>Shares the prime %1 with the moduli of %2: one gcd breaks each pair (the common-factor attack finds them).</source>
        <translation>Hat die Primzahl %1 mit den Moduln von %2 gemeinsam: Ein ggT bricht jedes Paar (der Angriff „Gemeinsamer Faktor“ findet sie).</translation>
    </message>
    <message>
        <source>n = %1 is below 256: the bytes %1 to 255 do not come back after encryption.</source>
        <translation>n = %1 ist kleiner als 256: Die Bytes %1 bis 255 kommen nach der Verschlüsselung nicht zurück.</translation>
    </message>
    <message>
        <source>e = d = %1: the private exponent is the public one, so anyone decrypts.</source>
        <translation>e = d = %1: Der private Exponent ist der öffentliche, daher kann jeder entschlüsseln.</translation>
    </message>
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
</context>
</TS>
