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
    <name>BrowserPage</name>
    <message>
        <source>Zapnout čtečku obrazovky</source>
        <translation>Enable screen reader</translation>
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
    <message>
        <source>pn-prechod: obrázek „%1“ musí mít příponu .png, nebo .pdf.
</source>
        <extracomment>%1: the file name as given</extracomment>
        <translation>pn-prechod: the picture &apos;%1&apos; must end in .png or .pdf.
</translation>
    </message>
    <message>
        <source>pn-prechod: napětí „%1“ nelze nastavit; zvolte od -3,0 do 0,8 V po 0,1 V.
</source>
        <extracomment>%1: the voltage as given</extracomment>
        <translation>pn-prechod: cannot set the voltage &apos;%1&apos;; choose from -3.0 to 0.8 V in steps of 0.1 V.
</translation>
    </message>
    <message>
        <source>pn-prechod: počet kroků „%1“ nelze; bez --voltage jsou to kroky vzniku přechodu (0 až 7), při 0,7 a 0,8 V kroky proudu (0 až 1000000).
</source>
        <extracomment>%1: the number of ticks as given</extracomment>
        <translation>pn-prechod: cannot take &apos;%1&apos; ticks; without --voltage they are ticks of the formation (0 to 7), at 0.7 and 0.8 V ticks of the current (0 to 1000000).
</translation>
    </message>
    <message>
        <source>pn-prechod: měřítko „%1“ nelze; zvolte 1, 1,5, 2, 3, nebo 4.
</source>
        <extracomment>%1: the scale as given</extracomment>
        <translation>pn-prechod: cannot draw at the scale &apos;%1&apos;; choose 1, 1.5, 2, 3 or 4.
</translation>
    </message>
    <message>
        <source>pn-prechod: volba %1 platí jen s --picture.
</source>
        <extracomment>%1: the option, such as --voltage</extracomment>
        <translation>pn-prechod: the option %1 works only with --picture.
</translation>
    </message>
    <message>
        <source>pn-prechod: volby --picture a %1 nelze spojit.
</source>
        <translation>pn-prechod: the options --picture and %1 do not go together.
</translation>
    </message>
    <message>
        <source>pn-prechod: obrazovka „%1“ neexistuje; zvolte od 1 do %2.
</source>
        <translation>pn-prechod: there is no screen '%1'; choose 1 to %2.
</translation>
    </message>
    <message>
        <source>otevře se na obrazovce N (1 je první), třeba na projektoru</source>
        <translation>open on screen N (1 is the first), such as a projector</translation>
    </message>
    <message>
        <source>pn-prechod: obrázek nelze zapsat do „%1“: %2
</source>
        <extracomment>%1: the file name, %2: why it could not be written</extracomment>
        <translation>pn-prechod: cannot write the picture to &apos;%1&apos;: %2
</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <extracomment>the value of --picture in the usage</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>zapíše obrázek okna do SOUBORU (.png, nebo .pdf) a skončí</source>
        <translation>write the window&apos;s picture to FILE (.png or .pdf) and exit</translation>
    </message>
    <message>
        <source>V</source>
        <extracomment>the value of --voltage in the usage</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>po START při napětí V (-3,0 až 0,8), víckrát postupně</source>
        <translation>after START, at the voltage V (-3.0 to 0.8), repeated: in turn</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>the value of --tick in the usage</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>po N krocích proudu, bez --voltage vzniku</source>
        <translation>after N ticks of the current, or of the formation</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>the value of --scale in the usage</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>s --picture: měřítko 1 (výchozí), 1,5, 2, 3, nebo 4</source>
        <translation>with --picture: scale 1 (the default), 1.5, 2, 3 or 4</translation>
    </message>
    <message>
        <source>
Bez volby --language mluví program prvním jazykem uživatele, který zná:
česky (i pro slovenštinu), nebo anglicky; podle LANGUAGE a národního
prostředí. Uživateli jiných jazyků anglicky, v prostředí C a POSIX česky.
Přijímá i standardní volby Qt, například -display a -platform.

Okno při napětí -1,5 V po vzniku přechodu:
  pn-prechod --voltage -1,5
Obrázek pro pracovní list, bez okna a bez displeje:
  pn-prechod --picture zaverny-smer.png --voltage -1,5 --scale 2
</source>
        <translation>
Without --language the program speaks the first of the user&apos;s languages
it knows: Czech (also for Slovak) or English, as LANGUAGE and the locale
list them. Users of other languages get English, the C and POSIX locales Czech.
Qt&apos;s standard options, such as -display and -platform, are accepted too.

The window at -1.5 V once the junction has formed:
  pn-prechod --voltage -1.5
A picture for a worksheet, without a window and without a display:
  pn-prechod --picture reverse-bias.png --voltage -1.5 --scale 2
</translation>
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
    <name>Help</name>
    <message>
        <source>Pásový diagram</source>
        <translation>Band diagram</translation>
    </message>
    <message>
        <source>Horní část okna ukazuje energii elektronů v polovodiči typu P (vlevo) a typu N (vpravo): čím výš, tím větší energie. Horní plná čára je dno vodivostního pásu, dolní plná čára vrchol valenčního pásu. Čárkovaná čára je Fermiho hladina. Po stisku START se polovodiče spojí, pásy se ohnou a Fermiho hladina leží v obou stejně vysoko. Svislá čára uprostřed je rozhraní obou polovodičů. Vnější napětí Fermiho hladinu rozdělí a ohyb pásů zvětší, nebo zmenší.</source>
        <translation>The upper part of the window shows the energy of electrons in the P-type semiconductor (left) and the N-type one (right): the higher, the more energy. The upper solid line is the bottom of the conduction band, the lower solid line the top of the valence band. The dashed line is the Fermi level. When START is pressed, the two semiconductors join, the bands bend, and the Fermi level lies equally high in both. The vertical line in the middle is the boundary between them. An applied voltage splits the Fermi level and makes the bending of the bands larger or smaller.</translation>
    </message>
    <message>
        <source>Elektrony, díry a ionty</source>
        <translation>Electrons, holes and ions</translation>
    </message>
    <message>
        <source>Oranžová kolečka se znaménkem minus jsou volné elektrony ve vodivostním pásu, modrá kolečka se znaménkem plus jsou díry ve valenčním pásu. Elektrony a díry se mohou pohybovat a nesou proud. Čtverečky u Fermiho hladiny jsou ionty, které se nepohybují: v polovodiči P záporné akceptory, v polovodiči N kladné donory.</source>
        <translation>The orange circles with a minus sign are free electrons in the conduction band, the blue circles with a plus sign are holes in the valence band. Electrons and holes can move and carry the current. The squares near the Fermi level are ions, which do not move: negative acceptors in the P-type semiconductor, positive donors in the N-type one.</translation>
    </message>
    <message>
        <source>Ochuzená vrstva</source>
        <translation>Depletion region</translation>
    </message>
    <message>
        <source>Po spojení elektrony z polovodiče N a díry z polovodiče P difundují k rozhraní a tam se rekombinují: elektron zaplní díru a oba zmizí. U rozhraní tak vznikne zelený pruh, ochuzená vrstva, ve které nejsou volné elektrony ani díry, jen ionty. Její náboj ukazují kroužky: minus na straně P, plus na straně N. Napětí v závěrném směru (záporné) ochuzenou vrstvu rozšíří, napětí v propustném směru ji zúží.</source>
        <translation>Once the semiconductors are joined, electrons from the N side and holes from the P side diffuse to the boundary and recombine there: an electron fills a hole and both are gone. So a green strip forms at the junction, the depletion region, with no free electrons or holes in it, only ions. The circles show its charge: minus on the P side, plus on the N side. A reverse (negative) bias widens the depletion region, a forward bias narrows it.</translation>
    </message>
    <message>
        <source>Obvod</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Vlevo dole je obvod s diodou a baterií, jejíž napětí se nastavuje posuvníkem. Při napětí v závěrném směru je baterie otočená. Znaménka plus a minus na okrajích pásového diagramu ukazují, ke kterému pólu baterie je která strana připojena. Od 0,7 V dioda vede: po vodičích obíhají červené čárky, elektrický proud, a při 0,8 V obíhají rychleji.</source>
        <translation>At the bottom left is the circuit with the diode and a battery, whose voltage the scroll bar sets. At reverse bias the battery is turned round. The plus and minus signs at the ends of the band diagram show which side is connected to which pole of the battery. From 0.7 V on the diode conducts: red dashes, the electric current, run round the wires, and faster at 0.8 V.</translation>
    </message>
    <message>
        <source>Voltampérová charakteristika</source>
        <translation>Current-voltage characteristic</translation>
    </message>
    <message>
        <source>Graf uprostřed dole ukazuje, jaký proud I diodou prochází při napětí U: nad vodorovnou osou v miliampérech, pod ní v pikoampérech. V závěrném směru prochází jen nepatrný proud, v propustném směru proud od asi 0,6 V prudce roste. Červené čáry ukazují pracovní bod, proud při nastaveném napětí.</source>
        <translation>The graph at the bottom in the middle shows the current I through the diode at the voltage U: above the horizontal axis in milliamperes, below it in picoamperes. In the reverse direction only a tiny current flows; in the forward direction the current rises steeply from about 0.6 V. The red lines show the operating point, the current at the voltage set.</translation>
    </message>
    <message>
        <source>Koncentrace nositelů náboje</source>
        <translation>Charge carrier concentration</translation>
    </message>
    <message>
        <source>Graf vpravo dole ukazuje, kolik volných nositelů náboje je v jednom krychlovém metru na různých místech přechodu: modře díry (N&lt;sub&gt;d&lt;/sub&gt;), červeně elektrony (N&lt;sub&gt;e&lt;/sub&gt;). Každá značka na svislé ose znamená stotisíckrát více. Tečkované svislé čáry ukazují rozhraní a okraje ochuzené vrstvy, ve které koncentrace prudce klesá. Graf se mění s napětím.</source>
        <translation>The graph at the bottom right shows how many free charge carriers there are in one cubic metre at each place of the junction: holes in blue (N&lt;sub&gt;h&lt;/sub&gt;), electrons in red (N&lt;sub&gt;e&lt;/sub&gt;). Each mark on the vertical axis means a hundred thousand times more. The dotted vertical lines show the junction and the edges of the depletion region, in which the concentration falls steeply. The graph changes with the applied voltage.</translation>
    </message>
    <message>
        <source>Klepnutí na START, nebo mezerník či Enter</source>
        <translation>A click on START, or Space or Enter</translation>
    </message>
    <message>
        <source>spojí polovodiče: přechod vznikne v sedmi krocích</source>
        <translation>joins the semiconductors: the junction forms in seven steps</translation>
    </message>
    <message>
        <source>Klepnutí na STOP, nebo mezerník či Enter</source>
        <translation>A click on STOP, or Space or Enter</translation>
    </message>
    <message>
        <source>vrátí vše do stavu před spojením</source>
        <translation>returns everything to the state before they were joined</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>přesune klávesnici mezi tlačítkem a posuvníkem</source>
        <translation>moves the keyboard between the button and the scroll bar</translation>
    </message>
    <message>
        <source>Šipky posuvníku, klepnutí vedle jezdce, kolečko myši</source>
        <translation>The scroll bar&apos;s arrows, a click beside its thumb, the mouse wheel</translation>
    </message>
    <message>
        <source>změní napětí o 0,1 V (až přechod vznikne)</source>
        <translation>change the voltage by 0.1 V (once the junction has formed)</translation>
    </message>
    <message>
        <source>Tažení jezdce posuvníku</source>
        <translation>Dragging the scroll bar&apos;s thumb</translation>
    </message>
    <message>
        <source>nastaví napětí od -3,0 do 0,8 V</source>
        <translation>sets the voltage from -3.0 to 0.8 V</translation>
    </message>
    <message>
        <source>Šipky, Page Up, Page Down</source>
        <translation>Arrow keys, Page Up, Page Down</translation>
    </message>
    <message>
        <source>na posuvníku změní napětí o 0,1 V</source>
        <translation>on the scroll bar change the voltage by 0.1 V</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>na posuvníku nastaví -3,0 V, nebo 0,8 V</source>
        <translation>on the scroll bar set -3.0 V or 0.8 V</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P, Pause</translation>
    </message>
    <message>
        <source>pozastaví vznik přechodu i proud; dalším stiskem pokračují</source>
        <translation>pause the forming junction and the current; pressed again, they go on</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>zobrazí okno přes celou obrazovku; F11 nebo Esc je vrátí</source>
        <translation>shows the window on the whole screen; F11 or Esc returns it</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>zkopíruje obrázek okna do schránky</source>
        <translation>copies the window&apos;s picture to the clipboard</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>uloží obrázek okna jako PNG, nebo PDF</source>
        <translation>saves the window&apos;s picture as PNG or PDF</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>vytiskne obrázek okna</source>
        <translation>prints the window&apos;s picture</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>otevře tuto nápovědu; Esc ji zavře</source>
        <translation>opens this help; Esc closes it</translation>
    </message>
    <message>
        <source>Pravé tlačítko myši, klávesa nabídky</source>
        <translation>The right mouse button, the menu key</translation>
    </message>
    <message>
        <source>otevře nabídku s kopírováním, uložením, tiskem, celou obrazovkou a nápovědou</source>
        <translation>opens a menu with copy, save, print, full screen and help</translation>
    </message>
    <message>
        <source>otevře nabídku s kopírováním obrázku či odkazu, uložením, tiskem, celou obrazovkou a nápovědou</source>
        <translation>opens a menu with copy picture or link, save, print, full screen and help</translation>
    </message>
    <message>
        <source>Ctrl+kolečko myši, Ctrl++, Ctrl+-</source>
        <translation>Ctrl+mouse wheel, Ctrl++, Ctrl+-</translation>
    </message>
    <message>
        <source>v nápovědě zvětší, nebo zmenší písmo</source>
        <translation>make the help&apos;s text larger or smaller</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Klávesy a myš</source>
        <translation>Keys and mouse</translation>
    </message>
    <message>
        <source>Nápověda – P-N přechod</source>
        <translation>Help – P-N junction</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>pred-startem</source>
        <extracomment>A part of a file name: ASCII letters and dashes only.</extracomment>
        <translation>before-start</translation>
    </message>
    <message>
        <source>vznik-prechodu</source>
        <extracomment>A part of a file name: ASCII letters and dashes only.</extracomment>
        <translation>junction-forming</translation>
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
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Kopírovat odkaz</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Tisknout…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>P-N přechod – pozastaveno</source>
        <translation>P-N junction – paused</translation>
    </message>
    <message>
        <source>Pozastaveno</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Obrázek se nepodařilo uložit do souboru %1: %2</source>
        <translation>The picture could not be saved in the file %1: %2</translation>
    </message>
    <message>
        <source>Tisk obrázku</source>
        <translation>Print picture</translation>
    </message>
    <message>
        <source>Obrázek k tisku se nepodařilo zapsat do souboru %1: %2</source>
        <translation>The picture to print could not be written to the file %1: %2</translation>
    </message>
    <message>
        <source>Obrázek k tisku je v souboru %1. Otevřete jej v prohlížeči PDF a vytiskněte.</source>
        <translation>The picture to print is in the file %1. Open it in a PDF viewer and print it from there.</translation>
    </message>
</context>
</TS>
