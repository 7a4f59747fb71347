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
        <source>Each number c of %3 is one block: m = %1, the value of one symbol.</source>
        <translation>Jede Zahl c (gelesen: %3) ist ein Block: m = %1, der Wert eines Zeichens.</translation>
    </message>
    <message>
        <source>Each number c is one block: m = %1, the value of one symbol.</source>
        <translation>Jede Zahl c ist ein Block: m = %1, der Wert eines Zeichens.</translation>
    </message>
    <message>
        <source>Each number c of %3 is one block: m = %1, whose %4 digits in base %2 are the values of its symbols.</source>
        <translation>Jede Zahl c (gelesen: %3) ist ein Block: m = %1, dessen %4 Stellen zur Basis %2 die Werte seiner Zeichen sind.</translation>
    </message>
    <message>
        <source>Each number c is one block: m = %1, whose %4 digits in base %2 are the values of its symbols.</source>
        <translation>Jede Zahl c ist ein Block: m = %1, dessen %4 Stellen zur Basis %2 die Werte seiner Zeichen sind.</translation>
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
        <source>%3 has %1 numbers; the table shows the first %2.</source>
        <translation>%3: %1 Zahlen; die Tabelle zeigt die ersten %2.</translation>
    </message>
    <message>
        <source>The cipher has %1 numbers; the table shows the first %2.</source>
        <translation>Der Geheimtext hat %1 Zahlen; die Tabelle zeigt die ersten %2.</translation>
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
    <message numerus="yes">
        <source>The text&apos;s %1 fill %Ln block(s) exactly, so a whole block of padding follows, block %2: %3.</source>
        <translation>
            <numerusform>Die %1 des Klartexts füllen genau %Ln Block, daher folgt ein ganzer Block Padding, Block %2: %3.</numerusform>
            <numerusform>Die %1 des Klartexts füllen genau %Ln Blöcke, daher folgt ein ganzer Block Padding, Block %2: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each number c of the Cipher is one block: m = %1, the value of one symbol.</source>
        <translation>Jede Zahl c im Geheimtext ist ein Block: m = %1, der Wert eines Zeichens.</translation>
    </message>
    <message>
        <source>Each number c of the Cipher is one block: m = %1, whose %4 digits in base %2 are the values of its symbols.</source>
        <translation>Jede Zahl c im Geheimtext ist ein Block: m = %1, dessen %4 Stellen zur Basis %2 die Werte seiner Zeichen sind.</translation>
    </message>
    <message>
        <source>The Cipher has %1 numbers; the table shows the first %2.</source>
        <translation>Der Geheimtext hat %1 Zahlen; die Tabelle zeigt die ersten %2.</translation>
    </message>
    <message>
        <source>Space, A–Z</source>
        <comment>the alphabet of space and letters</comment>
        <translation>Leerzeichen, A–Z</translation>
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
        <translation>Nur öffentliche Teile gehen über das Netz: von jedem Mitglied der Namen und der öffentliche Schlüssel (n, e), die Geheimzahlen, die ein Mitglied sendet, mit der Blockform, in der sie entstanden, und signierte Nachrichten mit ihren Signaturen.</translation>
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
</TS>
