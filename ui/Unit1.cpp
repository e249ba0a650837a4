#include "ui/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

#include "logic/DiagnosticRows.h"
#include "platform/ApplicationTitle.h"
#include "platform/window/ClickThrough.h"
#include "platform/window/DesktopEntry.h"
#include "platform/window/RoundRectRegion.h"
#include "platform/window/WindowPlace.h"
#include "platform/window/WindowSystem.h"
#include "ui/FailureReport.h"
#include "ui/Unit2.h"
#include "ui/accessibility/FocusLine.h"
#include "ui/controls/CaptionBar.h"
#include "ui/controls/Label.h"
#include "ui/controls/MemoryIndicator.h"
#include "ui/controls/Panel.h"
#include "ui/controls/PopupMenu.h"
#include "ui/controls/PushButton.h"
#include "ui/controls/SpeedButton.h"
#include "ui/screens/OuterPlace.h"
#include "ui/screens/Screens.h"

namespace rechnomat::ui {

namespace {

using logic::TFace;
using logic::TKeyCommand;

// The keypad's speed buttons, in the order of logic::SpeedKeys.
using TSpeedKeyMember = TSpeedButton* TForm1::*;
const TSpeedKeyMember SpeedKeyControls[] = {
    &TForm1::SpeedButton1,  &TForm1::SpeedButton2,  &TForm1::SpeedButton3,  &TForm1::SpeedButton4,
    &TForm1::SpeedButton5,  &TForm1::SpeedButton6,  &TForm1::SpeedButton7,  &TForm1::SpeedButton8,
    &TForm1::SpeedButton9,  &TForm1::SpeedButton10, &TForm1::SpeedButton11, &TForm1::SpeedButton12,
    &TForm1::SpeedButton13, &TForm1::SpeedButton14, &TForm1::SpeedButton15, &TForm1::SpeedButton16,
    &TForm1::SpeedButton18, &TForm1::SpeedButton19, &TForm1::SpeedButton20, &TForm1::SpeedButton21,
    &TForm1::SpeedButton22, &TForm1::SpeedButton17,
};
static_assert(std::size(SpeedKeyControls) == std::size(logic::SpeedKeys));

// The font of each of the design's faces.
const TFontSpec& FontOf(TFace face)
{
    switch (face) {
    case TFace::Window: return Fonts::Window;
    case TFace::Digits: return Fonts::Digits;
    case TFace::Separator: return Fonts::Separator;
    case TFace::Operators: return Fonts::Operators;
    case TFace::MemoryKeys: return Fonts::MemoryKeys;
    case TFace::SignChange: return Fonts::SignChange;
    case TFace::AboutKey: return Fonts::AboutKey;
    case TFace::ResultKey: return Fonts::ResultKey;
    case TFace::OffKey: return Fonts::OffKey;
    case TFace::ClearKey: return Fonts::ClearKey;
    case TFace::Display: return Fonts::Display;
    case TFace::DiagnosticRows: return Fonts::DiagnosticRows;
    }
    return Fonts::Window;
}

// The diagnostic rows of logic/DiagnosticRows.h, top to bottom: the
// caption label and the value label of each.
const std::pair<TLabel * TForm1::*, TLabel * TForm1::*> DiagnosticLabels[] = {
    {&TForm1::Label7, &TForm1::Label8}, {&TForm1::Label4, &TForm1::Label1},  {&TForm1::Label5, &TForm1::Label2},
    {&TForm1::Label6, &TForm1::Label3}, {&TForm1::Label9, &TForm1::Label10},
};
static_assert(std::size(DiagnosticLabels) == logic::DiagnosticRows.size());

QString FromUtf16(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromUtf32(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr logic::TWindowSizes WindowSizes{TForm1::OuterWidth, TForm1::LowestHeight,
                                          std::ranges::max(logic::PresetHeights)};

}  // namespace

TForm1::TForm1(platform::TSettingsLocation settings, char32_t decimalSeparator)
    : settings_(std::move(settings)),
      decimalSeparator_(decimalSeparator),
      placement_(logic::DefaultStoredPlace, WindowSizes, Screens())
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(platform::ApplicationTitle());
    captionBar_ = new TCaptionBar(this, FromUtf16(logic::WindowCaption));
    captionBar_->setGeometry(FrameWidth, FrameWidth, OuterWidth - 2 * FrameWidth, CaptionHeight - 1);
    client_ = new QWidget(this);
    client_->setAutoFillBackground(true);
    QPalette face = client_->palette();
    face.setColor(QPalette::Window, Colors::BtnFace);
    client_->setPalette(face);
    CreateControls();
    Bell = [] { QApplication::beep(); };
    ScreenReaderActive = [] { return QAccessible::isActive(); };
    focusTracking_ = connect(qApp, &QApplication::focusChanged, this, [this] { UpdateDefaultFrames(); });
    // Placed before the window system's window exists, so that every place
    // given to it is that of its outer edge, as the settings file keeps it;
    // placed only later, it is taken for the inside's, and under a window
    // manager a drag lands the window astray.
    move(ToQt(placement_.StartPlace()));
    translucent_ = platform::DesktopComposites();
    setAttribute(Qt::WA_TranslucentBackground, translucent_);
    // Every key of the window passes the window system's window first, once,
    // before the control with the focus.
    create();
    windowHandle()->installEventFilter(this);
    connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::ShapeAtScreensScale);
    platform::NameDesktopEntry(*windowHandle());
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { RunReportingFailures([this] { Timer1Timer(); }); });
    Timer1->start(1000);
    FollowScreens();
}

// The focus moves while the base class takes the controls down, after this
// window has ceased to be one.
TForm1::~TForm1()
{
    disconnect(focusTracking_);
}

void TForm1::CreateControls()
{
    CreateDiagnosticRows();
    hiddenKey_ = std::make_unique<TSpeedButton>(nullptr, Fonts::Window);
    SB = hiddenKey_.get();
    PanelNum = new TPanel(client_, TPanel::Raised, Colors::BtnFace);
    PanelNum->setGeometry(ToQt(logic::KeypadPlace));
    CreateKeys();
    ButtonResult = CreatePushButton(PanelNum, logic::ResultButton);
    ButtonResult->setFocusPolicy(Qt::StrongFocus);  // the only tab stop
    ButtonOff = CreatePushButton(client_, logic::OffButton);
    PanelDisplay = new TPanel(client_, TPanel::Lowered, Colors::Window);
    PanelDisplay->setGeometry(ToQt(logic::DisplayPlace));
    LabelDisplay = new TLabel(PanelDisplay, Fonts::Display, Colors::Window, TLabel::FixedSize, Qt::AlignRight);
    LabelDisplay->setGeometry(ToQt(logic::DisplayLabelPlace));
    LabelDisplay->setContentsMargins(logic::DisplayLabelLeftMargin, 0, 0, 0);
    LabelDisplay->SetCaption(QStringLiteral("0"));
    LabelDisplay->SetSpokenTitle(FromUtf16(logic::DisplaySpokenTitle));
    Button10 = CreatePushButton(client_, logic::ClearButton);
    PanelMemo = new TMemoryIndicator(client_);
    PanelMemo->setGeometry(ToQt(logic::MemoryIndicatorPlace));
    CreateDisplayMenu();
}

// The label passes its right clicks on to the panel beneath it.
void TForm1::CreateDisplayMenu()
{
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->setAccessibleName(QStringLiteral("Menu wyświetlacza"));
    auto reporting = [this](void (TForm1::*handler)()) {
        return [this, handler] { Spoken([&] { RunReportingFailures([&] { (this->*handler)(); }); }); };
    };
    Kopiuj1 = PopupMenu1->AddItem(QStringLiteral("Kopiuj"), QKeySequence(Qt::CTRL | Qt::Key_C),
                                  reporting(&TForm1::Kopiuj1Click));
    Wklej1 = PopupMenu1->AddItem(QStringLiteral("Wklej"), QKeySequence(Qt::CTRL | Qt::Key_V),
                                 reporting(&TForm1::Wklej1Click));
    PanelDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PanelDisplay, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { RunReportingFailures([&] { PanelDisplayContextPopup(position); }); });
}

void TForm1::CreateDiagnosticRows()
{
    const auto create = [this](const QPoint& place, std::u32string_view text) {
        auto* label = new TLabel(client_, Fonts::DiagnosticRows, Colors::BtnFace, TLabel::AutoSize);
        label->move(place);
        label->resize(0, 14);
        label->SetCaption(FromUtf32(text));
        return label;
    };
    for (std::size_t i = 0; i < logic::DiagnosticRows.size(); ++i) {
        const logic::TDiagnosticRow& row = logic::DiagnosticRows[i];
        const auto& [caption, value] = DiagnosticLabels[i];
        this->*caption = create({logic::DiagnosticCaptionLeft, row.top}, row.caption);
        this->*value = create({logic::DiagnosticValueLeft, row.top}, row.initialValue);
        (this->*caption)->SpeakAsTitleOf(*(this->*value));
    }
}

void TForm1::CreateKeys()
{
    for (std::size_t i = 0; i < std::size(logic::SpeedKeys); ++i) {
        const logic::TKeyDesign& design = logic::SpeedKeys[i];
        auto* key = new TSpeedButton(PanelNum, FontOf(design.face));
        key->setObjectName(FromUtf16(design.name));
        key->setGeometry(ToQt(design.place));
        key->setText(FromUtf16(design.caption));
        key->setToolTip(HintOf(design));
        Bind(key, design.command);
        this->*SpeedKeyControls[i] = key;
    }
    NameKeys();
}

void TForm1::NameKeys()
{
    for (std::size_t i = 0; i < std::size(logic::SpeedKeys); ++i) {
        TSpeedButton* key = this->*SpeedKeyControls[i];
        key->setAccessibleName(SpokenNameOf(logic::SpeedKeys[i], key->text()));
    }
}

TButton* TForm1::CreatePushButton(QWidget* parent, const logic::TKeyDesign& design)
{
    auto* button = new TButton(parent, FontOf(design.face));
    button->setObjectName(FromUtf16(design.name));
    button->setGeometry(ToQt(design.place));
    button->setText(FromUtf16(design.caption));
    button->setToolTip(HintOf(design));
    button->setAccessibleName(SpokenNameOf(design, button->text()));
    Bind(button, design.command);
    return button;
}

// A click runs the command's handler with the key as the sender; a failure
// the handler leaves uncaught goes to the error report.
void TForm1::Bind(QAbstractButton* key, TKeyCommand command)
{
    connect(key, &QAbstractButton::clicked, this,
            [this, key, command] { Spoken([&] { RunReportingFailures([&] { Perform({command}, key); }); }); });
}

void TForm1::FormCreate()
{
    calculator_.StartUp();
    SpeedButton10->setText(QString::fromUcs4(&calculator_.Registers().DecSep, 1));
    NameKeys();
    setFixedWidth(OuterWidth);
    ApplyShape();
    calculator_.ButtonCClick();
    IniFile = std::make_unique<platform::TIniFile>(settings_);
    const std::vector<std::optional<std::string>> texts = IniFile->ReadStrings(logic::PlaceSection, logic::PlaceKeys);
    PlaceAsStored(logic::StoredPlaceFrom({texts[0], texts[1], texts[2]}));
}

// The window is still hidden: the toolkit moves it as it shows it, and
// until then the window system has it where it was made.
void TForm1::PlaceAsStored(const logic::TStoredPlace& stored)
{
    placement_ = logic::TWindowPlacement(stored, WindowSizes, Screens());
    move(ToQt(placement_.StartPlace()));
    ShowHeight(placement_.ShownHeight());
}

// A window manager that frames the window can leave the toolkit's record of
// its place behind (the toolkit asks where it is while the frame is still
// being set up). Once the window is on the screen the toolkit takes its
// place from the window system, so that what is placed from that record
// (menus, the places a screen reader is told) starts from where the window
// really is. Only the record changes: a window manager can show the window
// before it places the frame, and asking to move the window to where it
// shows for that moment would have it moved there.
void TForm1::ConfirmPlace()
{
    placeConfirmed_ = true;
    platform::RefreshToolkitPlace(*windowHandle());
    TrackPlace();
}

// Stores the calculator's own height and the last place it had on a
// screen, not what the window got from elsewhere: the height a screen too
// short for it cuts it to, a place off every screen where another program
// moved it or a screen taken away left it.
void TForm1::FormClose()
{
    if (!IniFile)
        return;  // the close has already stored the place
    if (platform::WindowSystemPlacesWindows()) {
        if (placeConfirmed_)
            TrackPlace();
        const logic::TStoredPlace stored = placement_.Stored();
        const auto& [left, top, height] = logic::PlaceKeys;
        IniFile->WriteIntegers(logic::PlaceSection, {{left, stored.left}, {top, stored.top}, {height, stored.height}});
    } else {  // the compositor keeps the place to itself: the one stored by an X11 session stays
        IniFile->WriteIntegers(logic::PlaceSection, {{logic::PlaceKeys[2], placement_.Stored().height}});
    }
    IniFile.reset();
}

// Every close request ends here. A settings file that cannot be written is
// reported, and the close goes on all the same: the window must not become
// impossible to close.
void TForm1::closeEvent(QCloseEvent* event)
{
    RunReportingFailures([this] { FormClose(); });
    IniFile.reset();
    event->accept();
}

void TForm1::SetOuterHeight(int height)
{
    placement_.HeightChosen(height);
    ShowHeight(height);
}

// The shape follows the window's size, so all four corners are rounded
// whatever height the window has.
void TForm1::ShowHeight(int height)
{
    outerHeight_ = std::clamp(height, 1, QWIDGETSIZE_MAX);
    setFixedSize(OuterWidth, outerHeight_);
    ApplyShape();
}

// Where the desktop composites, the window is translucent and leaves its
// corners unpainted (paintEvent): some compositors draw the area outside a
// window's shape black. Clicks there still go to what lies behind.
void TForm1::ApplyShape()
{
    if (translucent_)
        platform::LetClicksThroughOutside(*windowHandle(), Outline());
    else
        setMask(Outline());
    update();
}

// The toolkit gives the window system a shape in its pixels, at the scale
// of the window's screen at that moment, and gives it again only when the
// shape changes: on another screen at another scale it would cut the window
// or leave its corners.
void TForm1::ShapeAtScreensScale()
{
    if (translucent_)
        platform::LetClicksThroughOutside(*windowHandle(), Outline());
    else
        windowHandle()->setMask(Outline());
}

// Of the window's own size: the toolkit's record of it can pass through
// another scale's while the window changes screens.
QRegion TForm1::Outline() const
{
    return platform::CreateRoundRectRegion(OuterWidth, outerHeight_, 15, 15);
}

// Any program can tell the toolkit of a new size with a made-up event; a
// size the window did not ask for is given back at once, before anything is
// drawn at it. Until the window's place is confirmed, the toolkit's record
// of it can be a window manager's passing one, on another screen at another
// scale, which changes the size in the toolkit's pixels: given back then,
// the size would move the window to that place.
void TForm1::resizeEvent(QResizeEvent*)
{
    if (size() != QSize(OuterWidth, outerHeight_)) {
        if (placeConfirmed_)
            resize(OuterWidth, outerHeight_);
        return;
    }
    client_->setGeometry(FrameWidth, FrameWidth + CaptionHeight, width() - 2 * FrameWidth,
                         height() - 2 * FrameWidth - CaptionHeight);
    AnnounceShownControls(*this);
}

// Before the window's place is confirmed, the window system can still have
// it where it was made, or a window manager where it frames it.
void TForm1::moveEvent(QMoveEvent*)
{
    if (placeConfirmed_)
        TrackPlace();
}

// Asked of the window system, as the close stores it.
void TForm1::TrackPlace()
{
    placement_.Moved(ToLogic(OuterPlace(*this)), Screens());
}

// A screen that changes or goes, and one that comes.
void TForm1::FollowScreens()
{
    const auto follow = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &TForm1::BringBackOntoAScreen);
    };
    for (QScreen* screen : QGuiApplication::screens())
        follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, follow](QScreen* screen) {
        follow(screen);
        BringBackOntoAScreen();
    });
    // The toolkit tells of a screen's going while it still counts it.
    connect(qApp, &QGuiApplication::screenRemoved, this,
            [this] { QTimer::singleShot(0, this, &TForm1::BringBackOntoAScreen); });
}

// Where no window manager keeps the window on the screens, one that shrinks
// or goes can leave it off all of them, out of reach: it comes back onto the
// nearest, and the close still stores where it was before.
void TForm1::BringBackOntoAScreen()
{
    if (!placeConfirmed_ || !platform::WindowsStayOffScreens())
        return;
    if (const std::optional<logic::TPoint> place = placement_.BringBack(ToLogic(OuterPlace(*this)), Screens()))
        MoveOuter(*this, ToQt(*place));
}

void TForm1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (translucent_)
        painter.setClipRegion(Outline());
    DrawButtonFace(painter, rect(), false);
}

void TForm1::ShowDisplayText(const std::u32string& text)
{
    LabelDisplay->SetCaption(QString::fromStdU32String(text));
    if (spokenChanges_)
        spokenChanges_->display = LabelDisplay->Caption();
}

// The lock leaves every key's look alone: the keypad only stops taking
// the mouse, and "=" the focus, which passes to the display where a screen
// reader follows (it reads the error text there, rather than the window as
// if another had been entered) and else to the window itself; the lock's
// end gives it back from the display at once, else the focus timer does.
void TForm1::EnableKeypad(bool enabled)
{
    keypadLocked_ = !enabled;
    PanelNum->setAttribute(Qt::WA_TransparentForMouseEvents, keypadLocked_);
    ButtonResult->setFocusPolicy(keypadLocked_ ? Qt::NoFocus : Qt::StrongFocus);
    MoveFocus(logic::FocusOnLock(Focus(), keypadLocked_, ScreenReaderActive()));
    UpdateDefaultFrames();
}

void TForm1::ShowMemoryIndicator(bool shown)
{
    const bool changed = shown != PanelMemo->Held();
    PanelMemo->SetHeld(shown);
    if (changed && spokenChanges_)
        spokenChanges_->memory = PanelMemo->SpokenText();
}

QString TForm1::SpokenState() const
{
    return SpokenForm(LabelDisplay->Caption());
}

QWidget& TForm1::StateDisplay() const
{
    return *LabelDisplay;
}

// Runs one input (a key, a click, a menu item) and has a screen reader
// speak what it changed. An input within another (Enter clicks "=") is
// part of it.
void TForm1::Spoken(const std::function<void()>& input)
{
    if (spokenChanges_) {
        input();
        return;
    }
    spokenChanges_.emplace();
    const QWidget* focusBefore = focusWidget();
    input();
    spokenChanges_->focusMoved = focusWidget() != focusBefore;
    spokenChanges_->keyHeldFocus = qobject_cast<const QAbstractButton*>(focusBefore) != nullptr;
    const TSpokenChanges changes = *std::exchange(spokenChanges_, std::nullopt);
    if (const std::optional<QString> typed = EchoedEntry(changes))
        EchoTyped(*this, LineBeforeEcho(changes, SpokenState()), *typed);
    if (const std::optional<QString> display = SpokenDisplayChange(changes))
        AnnounceState(*this, *display);
    if (changes.memory)
        Announce(*this, *changes.memory);
    if (const std::optional<QString> told = ToldOnLine(changes))
        ShowOnLine(*this, *told, changes.paging);
}

logic::TFocus TForm1::Focus() const
{
    const QWidget* focused = focusWidget();
    for (const logic::TFocus focus :
         {logic::TFocus::Result, logic::TFocus::Off, logic::TFocus::Clear, logic::TFocus::Display}) {
        if (focused == ControlOf(focus) && focused->hasFocus())
            return focus;
    }
    return logic::TFocus::None;
}

QWidget* TForm1::ControlOf(logic::TFocus focus) const
{
    switch (focus) {
    case logic::TFocus::Result: return ButtonResult;
    case logic::TFocus::Off: return ButtonOff;
    case logic::TFocus::Clear: return Button10;
    case logic::TFocus::Display: return LabelDisplay;
    case logic::TFocus::None: break;
    }
    return nullptr;
}

void TForm1::MoveFocus(std::optional<logic::TFocus> focus)
{
    if (!focus)
        return;
    if (QWidget* control = ControlOf(*focus))
        control->setFocus();
    else if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

TButton* TForm1::DefaultButton() const
{
    return static_cast<TButton*>(ControlOf(logic::DefaultButton(Focus())));
}

TButton* TForm1::EnterButton() const
{
    const std::optional<logic::TFocus> button = logic::EnterButton(Focus(), keypadLocked_);
    return button ? static_cast<TButton*>(ControlOf(*button)) : nullptr;
}

void TForm1::UpdateDefaultFrames()
{
    const TButton* framed = DefaultButton();
    for (TButton* button : {ButtonOff, Button10, ButtonResult})
        button->SetDefaultFrame(button == framed);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != windowHandle())
        return false;
    if (event->type() == QEvent::Expose && !placeConfirmed_) {
        ConfirmPlace();
        AnnounceShownControls(*this);
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    bool usedUp = false;
    Spoken([&] { RunReportingFailures([&] { usedUp = RouteKey(static_cast<const QKeyEvent&>(*event)); }); });
    return usedUp;
}

void TForm1::Timer1Timer()
{
    MoveFocus(logic::FocusOnTick(Focus(), keypadLocked_));
    const std::array values = logic::DiagnosticValues(calculator_.Registers());
    for (std::size_t i = 0; i < values.size(); ++i)
        (this->*DiagnosticLabels[i].second)->SetCaption(FromUtf32(values[i]));
}

}  // namespace rechnomat::ui
