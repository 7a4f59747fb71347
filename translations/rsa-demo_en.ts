<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>cli/numbercommands</name>
    <message numerus="yes">
        <source>none of the %n convergents of e/n factors n = %1: d is above n^(1/4)/3 (above %2 here), or the primes of n are far apart in size, or (n, e) is no RSA key</source>
        <translation>
            <numerusform>none of the %n convergents of e/n factors n = %1: d is above n^(1/4)/3 (above %2 here), or the primes of n are far apart in size, or (n, e) is no RSA key</numerusform>
            <numerusform>none of the %n convergents of e/n factors n = %1: d is above n^(1/4)/3 (above %2 here), or the primes of n are far apart in size, or (n, e) is no RSA key</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>print/worksheet</name>
    <message numerus="yes">
        <source>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits. The students&apos; sheets are in a file of their own.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits. The students&apos; sheets are in a file of their own.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits. The students&apos; sheets are in a file of their own.&lt;/p&gt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits, class code %2. The students&apos; sheets are in a file of their own.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits, class code %2. The students&apos; sheets are in a file of their own.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p style=&quot;font-size:9pt&quot;&gt;%n worksheets, primes of %1 digits, class code %2. The students&apos; sheets are in a file of their own.&lt;/p&gt;</numerusform>
        </translation>
    </message>
</context>
</TS>
