#include "app/HelpWindow.h"

#include "fonts/ProgramFonts.h"
#include "translations/Language.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString inLanguage(const char* source)
{
    return translated("Help", source);
}

// What each part of the window shows, in the order a pupil meets them.
struct Section {
    const char* title;
    const char* body;
};
constexpr Section sections[] = {
    {QT_TRANSLATE_NOOP("Help", "Pásový diagram"),
     QT_TRANSLATE_NOOP("Help",
                       "Horní část okna ukazuje energii elektronů v polovodiči typu P (vlevo) a typu N (vpravo): "
                       "čím výš, tím větší energie. Horní plná čára je dno vodivostního pásu, dolní plná čára "
                       "vrchol valenčního pásu. Čárkovaná čára je Fermiho hladina. Po stisku START se polovodiče "
                       "spojí, pásy se ohnou a Fermiho hladina leží v obou stejně vysoko. Svislá čára uprostřed je "
                       "rozhraní obou polovodičů. Vnější napětí Fermiho hladinu rozdělí a ohyb pásů zvětší, nebo "
                       "zmenší.")},
    {QT_TRANSLATE_NOOP("Help", "Elektrony, díry a ionty"),
     QT_TRANSLATE_NOOP("Help",
                       "Oranžová kolečka se znaménkem minus jsou volné elektrony ve vodivostním pásu, modrá kolečka "
                       "se znaménkem plus jsou díry ve valenčním pásu. Elektrony a díry se mohou pohybovat a nesou "
                       "proud. Čtverečky u Fermiho hladiny jsou ionty, které se nepohybují: v polovodiči P záporné "
                       "akceptory, v polovodiči N kladné donory.")},
    {QT_TRANSLATE_NOOP("Help", "Ochuzená vrstva"),
     QT_TRANSLATE_NOOP("Help",
                       "Po spojení elektrony z polovodiče N a díry z polovodiče P difundují k rozhraní a tam se "
                       "rekombinují: elektron zaplní díru a oba zmizí. U rozhraní tak vznikne zelený pruh, ochuzená "
                       "vrstva, ve které nejsou volné elektrony ani díry, jen ionty. Její náboj ukazují kroužky: "
                       "minus na straně P, plus na straně N. Napětí v závěrném směru (záporné) ochuzenou vrstvu "
                       "rozšíří, napětí v propustném směru ji zúží.")},
    {QT_TRANSLATE_NOOP("Help", "Obvod"),
     QT_TRANSLATE_NOOP("Help",
                       "Vlevo dole je obvod s diodou a baterií, jejíž napětí se nastavuje posuvníkem. Při napětí "
                       "v závěrném směru je baterie otočená. Znaménka plus a minus na okrajích pásového diagramu "
                       "ukazují, ke kterému pólu baterie je která strana připojena. Od 0,7 V dioda vede: po "
                       "vodičích obíhají červené čárky, elektrický proud, a při 0,8 V obíhají rychleji.")},
    {QT_TRANSLATE_NOOP("Help", "Voltampérová charakteristika"),
     QT_TRANSLATE_NOOP("Help",
                       "Graf uprostřed dole ukazuje, jaký proud I diodou prochází při napětí U: nad vodorovnou osou "
                       "v miliampérech, pod ní v pikoampérech. V závěrném směru prochází jen nepatrný proud, "
                       "v propustném směru proud od asi 0,6 V prudce roste. Červené čáry ukazují pracovní bod, proud "
                       "při nastaveném napětí.")},
    {QT_TRANSLATE_NOOP("Help", "Koncentrace nositelů náboje"),
     QT_TRANSLATE_NOOP("Help",
                       "Graf vpravo dole ukazuje, kolik volných nositelů náboje je v jednom krychlovém metru na "
                       "různých místech přechodu: modře díry (N<sub>d</sub>), červeně elektrony (N<sub>e</sub>). "
                       "Každá značka na svislé ose znamená stotisíckrát více. Tečkované svislé čáry ukazují "
                       "rozhraní a okraje ochuzené vrstvy, ve které koncentrace prudce klesá. Graf se mění "
                       "s napětím.")},
};

// Every key and mouse action of the program.
struct Action {
    const char* how;
    const char* what;
};
constexpr Action actions[] = {
    {QT_TRANSLATE_NOOP("Help", "Klepnutí na START, nebo mezerník či Enter"),
     QT_TRANSLATE_NOOP("Help", "spojí polovodiče: přechod vznikne v sedmi krocích")},
    {QT_TRANSLATE_NOOP("Help", "Klepnutí na STOP, nebo mezerník či Enter"),
     QT_TRANSLATE_NOOP("Help", "vrátí vše do stavu před spojením")},
    {QT_TRANSLATE_NOOP("Help", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("Help", "přesune klávesnici mezi tlačítkem a posuvníkem")},
    {QT_TRANSLATE_NOOP("Help", "Šipky posuvníku, klepnutí vedle jezdce, kolečko myši"),
     QT_TRANSLATE_NOOP("Help", "změní napětí o 0,1 V (až přechod vznikne)")},
    {QT_TRANSLATE_NOOP("Help", "Tažení jezdce posuvníku"),
     QT_TRANSLATE_NOOP("Help", "nastaví napětí od -3,0 do 0,8 V")},
    {QT_TRANSLATE_NOOP("Help", "Šipky, Page Up, Page Down"),
     QT_TRANSLATE_NOOP("Help", "na posuvníku změní napětí o 0,1 V")},
    {QT_TRANSLATE_NOOP("Help", "Home, End"), QT_TRANSLATE_NOOP("Help", "na posuvníku nastaví -3,0 V, nebo 0,8 V")},
    {QT_TRANSLATE_NOOP("Help", "P, Pause"),
     QT_TRANSLATE_NOOP("Help", "pozastaví vznik přechodu i proud; dalším stiskem pokračují")},
    {QT_TRANSLATE_NOOP("Help", "F11"),
     QT_TRANSLATE_NOOP("Help", "zobrazí okno přes celou obrazovku; F11 nebo Esc je vrátí")},
    {QT_TRANSLATE_NOOP("Help", "Ctrl+C"), QT_TRANSLATE_NOOP("Help", "zkopíruje obrázek okna do schránky")},
    {QT_TRANSLATE_NOOP("Help", "Ctrl+S"), QT_TRANSLATE_NOOP("Help", "uloží obrázek okna jako PNG, nebo PDF")},
    {QT_TRANSLATE_NOOP("Help", "Ctrl+P"), QT_TRANSLATE_NOOP("Help", "vytiskne obrázek okna")},
    {QT_TRANSLATE_NOOP("Help", "F1"), QT_TRANSLATE_NOOP("Help", "otevře tuto nápovědu; Esc ji zavře")},
    {QT_TRANSLATE_NOOP("Help", "Pravé tlačítko myši, klávesa nabídky"),
#ifdef Q_OS_WASM
     QT_TRANSLATE_NOOP("Help", "otevře nabídku s kopírováním obrázku či odkazu, uložením, tiskem, celou obrazovkou "
                               "a nápovědou")},
#else
     QT_TRANSLATE_NOOP("Help", "otevře nabídku s kopírováním, uložením, tiskem, celou obrazovkou a nápovědou")},
#endif
    {QT_TRANSLATE_NOOP("Help", "Ctrl+kolečko myši, Ctrl++, Ctrl+-"),
     QT_TRANSLATE_NOOP("Help", "v nápovědě zvětší, nebo zmenší písmo")},
};

// The size of the help's text, in pixels of the window's design.
constexpr int TextPixels = 15;

} // namespace

QString helpText()
{
    QString html = QStringLiteral("<h1>%1</h1>").arg(translated("Help", "Nápověda"));
    for (const Section& section : sections)
        html += QStringLiteral("<h2>%1</h2><p>%2</p>").arg(inLanguage(section.title), inLanguage(section.body));
    html += QStringLiteral("<h2>%1</h2><table cellspacing=\"0\" cellpadding=\"4\">")
                .arg(translated("Help", "Klávesy a myš"));
    for (const Action& action : actions) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(inLanguage(action.how), inLanguage(action.what));
    }
    return html + QStringLiteral("</table>");
}

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent)
    , text_(new QTextBrowser(this))
{
    setWindowTitle(translated("Help", "Nápověda – P-N přechod"));
    QFont font = programFont(ProgramFace::Sans);
    font.setPixelSize(TextPixels);
    text_->setFont(font);
    text_->document()->setDocumentMargin(TextPixels);
    text_->setHtml(helpText());
    text_->setAccessibleName(translated("Help", "Nápověda"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, text_, [this] { text_->zoomIn(); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, text_, [this] { text_->zoomOut(); });
    resize(640, 600);
}
