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
    <name>explain/blocks</name>
    <message>
        <source>“%1” (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n symbol(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>each byte is a symbol whose value is its code, 0 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in base %1, the alphabet&apos;s size (b-adic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in base %1 (decimal pairs: each symbol is two decimal digits of m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in base %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1 = %2 ModPow gives 1 for every block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1 = 1 ModPow keeps each block as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives %2 each of the %3 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block “%1” (m = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(highlighted: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With one symbol per block, encrypting is a substitution cipher: the same symbol always gives the same cipher value%1, so letter frequencies show through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks of several symbols hide single letters, though equal blocks still give equal values; real RSA adds random padding to each message (such as OAEP), so that equal messages encrypt to different values too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With blocks of %1, a cipher value stands for a whole block, not for one letter: a repeated letter no longer gives a repeated cipher value of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal blocks still give equal cipher values%1: textbook RSA is deterministic, a substitution of whole blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real RSA adds random padding to each message (such as OAEP), so that equal messages encrypt to different values too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabet %1: %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each symbol is one block: m = %1, its value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A block of %1 with values %2 is the number %3, %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each block must be below n as a message is: the greatest, every symbol %1, is %2, below %3; the longest blocks for this n have %4 (%5 reach %6).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” (value 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is empty, so there are no blocks: textbook padding adds nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The text&apos;s %1 fill %Ln block(s) exactly, so textbook padding adds nothing.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text&apos;s %1 leave %2 for block %3, the last; textbook padding fills it with %n × %4: %5. Decrypting gives them back as part of the text: the reader sees where the message ends.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The text is empty, so its only block is padding: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text&apos;s %1 leave %2 for block %3, the last; a symbol of value 1 follows them, then 0s up to %4: %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypting takes off the last block&apos;s trailing 0s and then its 1, which gives back the text exactly, whatever its length, also when it ends in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypting the text in blocks of %1: c = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypting the numbers in blocks of %1: m = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is empty: nothing to encrypt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each block m is one message: c = %1, written as a decimal number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text has %1 symbols in %2 blocks; the table shows the first %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln symbol(s) at or above n = %1 (marked): %2. Encryption sees only m mod %1, so they come back as m mod %1, not as themselves.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no numbers: nothing to decrypt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each number c of %3 is one block: m = %1, the value of one symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each number c is one block: m = %1, the value of one symbol.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each number c of %3 is one block: m = %1, whose %4 digits in base %2 are the values of its symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each number c is one block: m = %1, whose %4 digits in base %2 are the values of its symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%3 has %1 numbers; the table shows the first %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cipher has %1 numbers; the table shows the first %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last number, %1, gives m = %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textbook padding is part of the text: the whole block is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textbook padding is part of the text: the whole block is kept, its %1 × %2 at the end may be the sender&apos;s filling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It does not end in a 1 followed only by 0s, so it carries no padding (the cipher was padded otherwise, or not at all) and is kept whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its padding, the 1 and the 0s after it, is taken off, leaving nothing: the whole block is padding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its padding, the 1 and the 0s after it, is taken off, leaving “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the command refuses the cipher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The text&apos;s %1 fill %Ln block(s) exactly, so a whole block of padding follows, block %2: %3.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>explain/classroom</name>
    <message>
        <source>What travels in the class</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) in the class.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Only public parts cross the network: each member&apos;s name and public key (n, e), the cipher numbers a member sends with the block form they were made in, and signed messages with their signatures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No frame has a field for d, p, q or φ, and no window sends them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s window writes the sender of every message itself: nobody can send in another&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Eve sees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eve gets a copy of every message: its numbers and whom it is for, and from the roster that member&apos;s n and e.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against keys of this program&apos;s size that is all she needs: a modulus of at most 19 digits is factored in a fraction of a second (Factor n on the Attacks page does it), and with p and q she computes φ and d as the owner did.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real RSA sends the same public parts, but its modulus has 617 digits (2048 bits) or more: no known method factors it, so the same copies tell Eve nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eve gets no copies until the teacher lets her listen (Let Eve listen).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explain/exercise</name>
    <message>
        <source>Right: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is (p − 1)(q − 1), which is φ; n = p · q = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is p + q; n = p · q = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = p · q = %1; multiply again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is p · q − 1; %1, one less than each prime, multiplied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is p · q, which is n; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is p · q − p − q; (p − 1)(q − 1) = p · q − p − q + 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is λ = lcm(p − 1, q − 1); this exercise asks for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2; multiply again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d is the inverse of e modulo φ: e · d ≡ 1 (mod φ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d is negative; add φ to it until it is positive, as the last step of extended Euclid does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d is a positive number; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ = lcm(p − 1, q − 1) = lcm(%1, %2) = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e · d ≡ 1 (mod φ), though d is larger than it needs to be: the smallest such d is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e · d ≡ 1 modulo %1, which is the λ convention of some textbooks; such a d decrypts every message too. This exercise’s d, the inverse modulo φ as the key lists give it, is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is e itself; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is the inverse of e modulo n; d is the inverse modulo φ = (p − 1)(q − 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is the inverse of e modulo p · q − 1; d is the inverse modulo φ = (p − 1)(q − 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 mod %3 = %4, not 1; %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e · d mod φ is not 1; %1. Check φ first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a result modulo n is from 0 to n − 1; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reduce it modulo n: the result is below n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is %1 mod n, with the private d; encrypting takes the public e: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is %1 mod n, with the public e; decrypting takes the private d: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is m · e mod n; e is an exponent: %1, m multiplied by itself e times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; square and multiply: %2, %3, %4, %5, … each modulo n, then multiply those whose exponents add up to %6. Check d first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; square and multiply: %2, %3, %4, %5, … each modulo n, then multiply those whose exponents add up to %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cipher c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plain m′</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise: p = %1, q = %2, e = %3, m = %4, c′ = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer is shown yet: check yours, or reveal them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (its working uses n and d, which show once checked right or revealed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (its working uses %2, which shows once checked right or revealed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d is the inverse of e = %1 modulo φ = %2, by extended Euclid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With λ = lcm(p − 1, q − 1) = %1 in place of φ, as some textbooks take it, d = %2 mod %1 = %3, which decrypts every message too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c = %1 mod n by square and multiply:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m′ = %1 mod n by square and multiply:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right at the first try: %1 of %2 · right later: %3 · revealed: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explain/realkeys</name>
    <message>
        <source>%1 bits, %2 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes (hexadecimal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A key of %1 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p and q are random odd numbers of %1 bits each from the operating system&apos;s random source (getrandom), at least √2 · 2^{%2} so that n = p · q has exactly %3 bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each candidate was divided by the odd primes below 16,384; one that none divided went on to the Miller–Rabin test with random bases, and p and q each passed %1 rounds of it (the rounds FIPS 186-5 gives for this size; a composite number passes one round with a chance of at most 1 in 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each candidate was divided by the odd primes below 16,384; one that none divided went on to the Miller–Rabin test with random bases, and p and q each passed %1 rounds of it (FIPS 186-5 no longer allows keys this small; this program takes more rounds for them; a composite number passes one round with a chance of at most 1 in 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) drawn, %1 reached Miller–Rabin; the key took %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>d = e⁻¹ mod λ(n), where λ(n) = lcm(p − 1, q − 1), as FIPS 186-5 takes it; the d modulo φ(n) = (p − 1)(q − 1) that the Keys page uses works as well, since λ(n) divides φ(n).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dP = d mod (p − 1), dQ = d mod (q − 1) and qInv = q⁻¹ mod p let decryption work modulo p and modulo q, numbers half as long (the Chinese remainder theorem).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A key made by a teaching tool is for learning: this program is not constant-time and does not guard against an attacker who measures how long it takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textbook RSA, no padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message&apos;s bytes are one number m below n, and c = m^{e} mod n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same message always gives the same cipher, and c · 2^{e} mod n decrypts to 2m: Eve can check a guess and change a message without the key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PKCS#1 v1.5 encryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The block EM of %1 bytes (the size of n) is 00 02, then %2 random bytes none of which is 0 (PS), then 00, then the message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EM as a number m = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The random PS makes each encryption of the same message another number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its weakness: a receiver that tells whether a block began with 00 02 lets an attacker decrypt with about a million questions (Bleichenbacher, 1998); OAEP is the padding to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAEP with SHA-256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB = lHash ‖ PS ‖ 01 ‖ M, where lHash is the SHA-256 digest of the empty label and PS zero bytes; a random seed of 32 bytes masks it: maskedDB = DB ⊕ MGF1(seed), maskedSeed = seed ⊕ MGF1(maskedDB); EM = 00 ‖ maskedSeed ‖ maskedDB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MGF1 strings SHA-256 digests of its input and a counter together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every byte of EM depends on the random seed: the same message encrypted again gives another cipher, and a cipher changed by anyone decrypts to a block whose checks fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAEP decryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m = c^{d} mod n (by the CRT values) gives EM back; the masks are undone in the other order: seed = maskedSeed ⊕ MGF1(maskedDB), DB = maskedDB ⊕ MGF1(seed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then three checks: the first byte of EM is 00, DB begins with lHash, and after it come zero bytes and one 01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All three hold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tampered block fails one of them; the program then says only &quot;the padding is wrong&quot;, never which check failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PKCS#1 v1.5 decryption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m = c^{d} mod n gives EM; it must begin with 00 02, have at least 8 non-zero bytes, then 00: what follows is the message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The padding is wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c^{d} mod n gave a block that is no %1 encoding: the cipher was changed, made with another key, or with another padding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program says no more than that, on purpose: which check failed, or how long the checks took, would tell an attacker something about m, and many such answers decrypt a cipher (Bleichenbacher&apos;s attack on PKCS#1 v1.5, Manger&apos;s on OAEP).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PKCS#1 v1.5 signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EM = 00 01 FF … FF 00 ‖ DigestInfo, where DigestInfo names SHA-256 and holds the digest H of the message; s = EM^{d} mod n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature is the same every time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSS signature with SHA-256</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mHash = SHA-256(message); M′ = 8 zero bytes ‖ mHash ‖ salt, with a random salt of 32 bytes; H = SHA-256(M′); DB = PS ‖ 01 ‖ salt; maskedDB = DB ⊕ MGF1(H), its leftmost bits cleared so that EM has %1 bits; EM = maskedDB ‖ H ‖ BC; s = EM^{d} mod n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The salt makes each signature of the same message another number; a verifier unmasks DB, takes the salt out and checks that SHA-256(M′) is H.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s^{e} mod n is a %1 encoding of this message&apos;s SHA-256 digest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s^{e} mod n is no %1 encoding of this message&apos;s digest: the message or the signature was changed, or another key signed it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same message, encrypted twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no padding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without padding both ciphers are the same number: Eve who guesses the message checks her guess by encrypting it herself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without padding the ciphers differ, against all expectation: Eve who guesses the message checks her guess by encrypting it herself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With OAEP the two ciphers differ in %1 of their %2 bytes, and both decrypt to the message: a new random seed each time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cipher times 2^{e}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>without padding c′ decrypts to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which is 2 · m, m = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eve changed the message meaningfully without the key: (2m)^{e} = 2^{e} · m^{e}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With OAEP the same change gives a block whose checks fail: decryption refuses it (&quot;the padding is wrong&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With OAEP the same change gives a block whose checks fail: here it did not fail, which should not happen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A changed message made to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The toy keys sign h = SHA-256(message) reduced modulo a small n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here the hash is reduced to %1 bits as such a key reduces it, and the textbook signature s = h^{d} mod n is taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eve appended &quot; #1&quot;, &quot; #2&quot;, … to &quot;%1&quot; and after %2 tries found &quot;%3&quot;, whose reduced hash is the same: the signature verifies for her message too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With PSS the whole 256-bit digest and a random salt are inside the signed block: the signature of the original does not verify for her message, and no number of tries makes one fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With PSS the whole 256-bit digest and a random salt are inside the signed block: here it verified, which should not happen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decryption by the Chinese remainder theorem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this key of %1 bits, %2 decryptions took %3 each with d alone and %4 each with dP, dQ and qInv: %5 times faster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two powers modulo numbers of half the length, each about 8 times cheaper, replace one: about 4 times faster in theory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why Eve gives up on a real key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulus (bits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factored here in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pollard&apos;s rho needs about √p steps for the smaller prime p: the time doubles with every 4 bits of n.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitted to the times above, it doubles every %1 bits; carried on to %2 bits it would take %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best method known, the number field sieve, grows far more slowly: RSA-250, a modulus of 829 bits, was factored in 2020 in about 2,700 core-years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its growth carried on from there, roughly (its constant factors are not known), a modulus of %1 bits would take about %2 core-years.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>explain/signature</name>
    <message>
        <source>the key’s owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>SHA-256 of the message’s %Ln byte(s):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>h = that number mod n = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h is the digest read as one number of 256 bits (64 hexadecimal digits, the first the highest; up to 78 decimal digits), reduced modulo n so that the key can sign it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To check it, in Python: int(&apos;%1&apos;, 16) % %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with n this small, about one message in n has the same reduced hash, and so the same signature; a forger who tries one changed message after another finds one after n = %1 tries on average (Forgery)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypting for %1: c = %2 mod n with %1’s public key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypting for the key’s owner: c = %2 mod n with their public key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone may encrypt for %1: the public key (n, e) is public, on the class list or in a key line. Only %1 can decrypt, with the private exponent d, which never leaves %1’s computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone may encrypt for the key’s owner: the public key (n, e) is public, on the class list or in a key line. Only the key’s owner can decrypt, with the private exponent d, which never leaves their computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eve, who sees n and e, finds d by factoring n (Break), which is easy only because this n is small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypting with %1’s private key: b = %2 mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrypting with my private key: b = %2 mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the private exponent d undoes what the public e did: for a key of two distinct primes, %1 ≡ b (mod n) for every b below n, since e · d ≡ 1 modulo (p − 1)(q − 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d stays on this computer: it is never part of the key line that others get.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing with %1’s private key: s = %2 mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing with my private key: s = %2 mod n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = %1 is no modulus: a signature is a number modulo n ≥ 1, so there is none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d = %1 is negative: no private exponent is, so there is no signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A signature is made with the private exponent d, which only the key’s owner has, and checked with the public exponent e, which everyone has: anyone can compute %2 mod n and compare it with h of the message (Verify).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A signature is made with the private exponent d, which only %1 has, and checked with the public exponent e, which everyone has: anyone can compute %2 mod n and compare it with h of the message (Verify).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key signs h, a number below n, not the message itself: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid signature: s = %1 is not below n = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid signature: %1 = %2 = h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid signature: %1 = %2, but h = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying %1’s signature: %2 mod n = h?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying their signature: %2 mod n = h?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = %1 is no modulus: nothing can be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is negative: a signature and a public exponent are numbers from 0 up, so nothing can be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without d, making s for this h means solving %1 ≡ h (mod n): by factoring n (Break) or by trying the values of s one by one, both easy only because n is small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And s fits more than this message: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message changed after it was signed, or s was made with another key than (n, e), or s was copied wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A signature is a number modulo n, below n; s and s − n have the same power, but only the one below n is the signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 have the same modulus n = %3: each one’s p and q are the other’s, so each can compute the other’s private key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 share the prime %3: gcd(%4, %5) = %3 splits both moduli at once, %4 = %3 · %6 and %5 = %3 · %7, so anyone can compute both private keys, however large the primes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 share the prime %3: gcd(%4, %5) = %3 splits both moduli at once, %4 = %3 · %6 and %5 = %3 · %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 share the factor %3: gcd(%4, %5) = %3 splits both moduli at once, %4 = %3 · %6 and %5 = %3 · %7.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
