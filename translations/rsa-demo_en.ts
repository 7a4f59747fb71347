<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>explain/attacks/factor</name>
    <message numerus="yes">
        <source>%Ln trial division(s): %1 at this computer&apos;s rate (section 4).</source>
        <translation>
            <numerusform>%Ln trial division: %1 at this computer&apos;s rate (section 4).</numerusform>
            <numerusform>%Ln trial divisions: %1 at this computer&apos;s rate (section 4).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No prime below %1 divides %2, and trial division by every prime up to its square root would take %Ln trial(s) in all.</source>
        <translation>
            <numerusform>No prime below %1 divides %2, and trial division by every prime up to its square root would take %Ln trial in all.</numerusform>
            <numerusform>No prime below %1 divides %2, and trial division by every prime up to its square root would take %Ln trials in all.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pollard&apos;s rho: %1 = %2 · %3 after %Ln steps (%4)</source>
        <translation>
            <numerusform>Pollard&apos;s rho: %1 = %2 · %3 after %Ln steps (%4)</numerusform>
            <numerusform>Pollard&apos;s rho: %1 = %2 · %3 after %Ln steps (%4)</numerusform>
        </translation>
    </message>
</context>
</TS>
