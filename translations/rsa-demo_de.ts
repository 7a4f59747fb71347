<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <source>Plain Text</source>
        <translation type="unfinished">Klartext</translation>
    </message>
    <message>
        <source>Chiper Text</source>
        <translation type="unfinished">Geheimtext</translation>
    </message>
    <message>
        <source>Public Keys</source>
        <translation type="unfinished">Öffentliche Schlüssel</translation>
    </message>
    <message>
        <source>Private Keys</source>
        <translation type="unfinished">Private Schlüssel</translation>
    </message>
    <message>
        <source>Modul</source>
        <translation type="unfinished">Modul</translation>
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
        <translation>Schlüssel des Gegenübers &amp;knacken</translation>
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
    <name>controls/failure</name>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>rsa/keycolumn</name>
    <message>
        <source>e = d = %1: this key is its own inverse, so encrypting and decrypting are the same operation.</source>
        <translation>e = d = %1: Dieser Schlüssel ist sein eigenes Inverses, daher sind Verschlüsseln und Entschlüsseln dieselbe Rechnung.</translation>
    </message>
</context>
</TS>
