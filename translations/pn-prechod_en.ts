<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Bias</name>
    <message>
        <source>%1,%2 V</source>
        <extracomment>A voltage: %1 whole volts, %2 tenths of a volt.</extracomment>
        <translation>%1.%2 V</translation>
    </message>
    <message>
        <source>Vnější napětí: %1</source>
        <extracomment>The read-out under the scroll bar of the external voltage. %1 is the voltage, led by a space where it has no minus sign, so that its digits keep their place. The read-out must fit the control panel: &quot;Applied voltage: -3.0 V&quot; is 3 px too wide.</extracomment>
        <translation>Applied bias: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>pn-prechod: chybí písmo programu, nebo je poškozené (%1); program je třeba nainstalovat znovu.
</source>
        <extracomment>%1: the damaged face files and missing families, separated by commas</extracomment>
        <translation>pn-prechod: a font of the program is missing or damaged (%1); reinstall the program.
</translation>
    </message>
    <message>
        <source>pn-prechod: neznámý argument „%1“; viz „pn-prechod --help“.
</source>
        <extracomment>%1: the argument as given</extracomment>
        <translation>pn-prechod: unknown argument &apos;%1&apos;; see &apos;pn-prechod --help&apos;.
</translation>
    </message>
    <message>
        <source>pn-prechod: neznámý jazyk „%1“; zvolte cs, nebo en.
</source>
        <extracomment>%1: the language as given</extracomment>
        <translation>pn-prechod: unknown language &apos;%1&apos;; choose cs or en.
</translation>
    </message>
    <message>
        <source>pn-prechod: není k dispozici grafický displej, na kterém by se otevřelo okno.
Spusťte program v grafickém prostředí, nebo nastavte DISPLAY na běžící X server.
</source>
        <translation>pn-prechod: there is no graphical display to open the window on.
Start the program in a desktop session, or set DISPLAY to a running X server.
</translation>
    </message>
    <message>
        <source>pn-prechod: nelze se připojit ke grafickému displeji %1.
Ověřte, že displej běží a že jej tento uživatel smí používat.
</source>
        <extracomment>%1: the display</extracomment>
        <translation>pn-prechod: cannot connect to the graphical display %1.
Check that the display is running and that this user may use it.
</translation>
    </message>
    <message>
        <source>Použití: pn-prechod [VOLBA]
Výuková simulace polovodičového přechodu P-N.

</source>
        <translation>Usage: pn-prechod [OPTION]
A teaching simulation of a semiconductor P-N junction.

</translation>
    </message>
    <message>
        <source>
Bez volby --language mluví program prvním jazykem uživatele, který zná:
česky (i pro slovenštinu), nebo anglicky; podle LANGUAGE a národního
prostředí. Uživateli jiných jazyků anglicky, v prostředí C a POSIX česky.
Přijímá i standardní volby Qt, například -display a -platform.
</source>
        <translation>
Without --language the program speaks the first of the user&apos;s languages
it knows: Czech (also for Slovak) or English, as LANGUAGE and the locale
list them. Users of other languages get English, the C and POSIX locales Czech.
Qt&apos;s standard options, such as -display and -platform, are accepted too.
</translation>
    </message>
    <message>
        <source>pn-prechod: %1; viz „pn-prechod --help“.
</source>
        <extracomment>%1: what Qt&apos;s command-line parser found wrong</extracomment>
        <translation>pn-prechod: %1; see &apos;pn-prechod --help&apos;.
</translation>
    </message>
    <message>
        <source>vypíše tuto nápovědu a skončí</source>
        <translation>print this help and exit</translation>
    </message>
    <message>
        <source>vypíše verzi a skončí</source>
        <translation>print the version and exit</translation>
    </message>
    <message>
        <source>JAZYK</source>
        <extracomment>the value of --language in the usage</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>jazyk okna a zpráv: cs (česky), nebo en (anglicky)</source>
        <translation>language of the window and messages: cs or en</translation>
    </message>
    <message>
        <source>otevře se přes celou obrazovku (F11 přepíná, Esc ukončí)</source>
        <translation>start in full screen (F11 toggles, Esc exits)</translation>
    </message>
</context>
<context>
    <name>ConcentrationChart</name>
    <message>
        <source>Koncentrace nositelů náboje</source>
        <translation>Charge carrier concentration</translation>
    </message>
    <message>
        <source>d</source>
        <extracomment>the index of N on the holes&apos; curve; a letter a reader cannot take for a dopant (not d, donors)</extracomment>
        <translation>h</translation>
    </message>
    <message>
        <source>e</source>
        <extracomment>the index of N on the electrons&apos; curve</extracomment>
        <translation>e</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Polovodiče typu P a N jsou odděleny. Stiskem START vznikne přechod P-N.</source>
        <translation>The P-type and N-type semiconductors are separate (not yet in contact). Press START to form the P-N junction.</translation>
    </message>
    <message>
        <source>Přechod P-N se vytváří: elektrony a díry difundují přes rozhraní, rekombinují a u rozhraní vzniká ochuzená vrstva.</source>
        <translation>The P-N junction is forming: electrons and holes diffuse across the junction and recombine, leaving a depletion region.</translation>
    </message>
    <message>
        <source>Vnější napětí %1 v závěrném směru: ochuzená vrstva je širší než bez napětí a proud téměř neprochází.</source>
        <translation>Reverse bias (%1): the depletion region is wider than at zero bias and almost no current flows.</translation>
    </message>
    <message>
        <source>Bez vnějšího napětí: přechod je v rovnováze a proud neprochází.</source>
        <translation>No applied voltage: the junction is in equilibrium and no net current flows.</translation>
    </message>
    <message>
        <source>Vnější napětí %1 v propustném směru: ochuzená vrstva je užší než bez napětí a proud zatím téměř neprochází.</source>
        <translation>Forward bias (%1): the depletion region is narrower than at zero bias and still almost no current flows.</translation>
    </message>
    <message>
        <source>Vnější napětí %1 v propustném směru: ochuzená vrstva je velmi úzká a přechodem prochází proud.</source>
        <translation>Forward bias (%1): the depletion region is very narrow and a current flows through the junction.</translation>
    </message>
    <message>
        <source>Pracovní bod při napětí %1.</source>
        <translation>Operating point at %1.</translation>
    </message>
    <message>
        <source>Před spojením: v polovodiči P převládají díry, v polovodiči N elektrony.</source>
        <translation>Before contact: holes are the majority carriers in the P-type semiconductor, electrons in the N-type.</translation>
    </message>
    <message>
        <source>Přechod v rovnováze nebo při malém napětí: koncentrace děr a elektronů se strmě mění v ochuzené vrstvě u rozhraní.</source>
        <translation>The junction in equilibrium or at a small voltage: the concentrations of holes and electrons change steeply in the depletion region at the junction.</translation>
    </message>
    <message>
        <source>Napětí v závěrném směru: ochuzená vrstva je širší a koncentrace minoritních nositelů u ní klesá.</source>
        <translation>Reverse bias: the depletion region is wider and the concentration of minority carriers next to it falls.</translation>
    </message>
    <message>
        <source>Napětí v propustném směru: ochuzená vrstva je užší a koncentrace minoritních nositelů u přechodu roste.</source>
        <translation>Forward bias: the depletion region is narrower and the concentration of minority carriers at the junction rises.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>P-N přechod</source>
        <translation>P-N junction</translation>
    </message>
    <message>
        <source>Vnější napětí</source>
        <translation>Applied voltage</translation>
    </message>
    <message>
        <source>Pásový diagram přechodu P-N</source>
        <translation>Band diagram of the P-N junction</translation>
    </message>
    <message>
        <source>Voltampérová charakteristika diody</source>
        <translation>Current-voltage characteristic of the diode</translation>
    </message>
</context>
</TS>
