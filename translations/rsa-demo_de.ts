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
      gebrochen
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
Bricht den öffentlichen Schlüssel (N, E), wie ein Lauscher es täte: zerlegt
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
  break          Den Schlüssel brechen.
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
dann eine Zeile je gebrochenem Schlüssel (d leer, wenn e kein Inverses hat).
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
        <translation>n = %1 hat keine Primfaktoren: es gibt keinen Schlüssel zu brechen</translation>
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
        <translation>5. m′ = c′ᵈ mod n ebenso, ab b = c′ (so viele Zeilen, wie d Bits hat).</translation>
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
</TS>
