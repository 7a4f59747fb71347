<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</TS>
