#include "windows/dictionary_dlg_win.h"

#include <commctrl.h>

#include <algorithm>

#include "dictionaries/information_text.h"
#include "platform/wide_text_win.h"
#include "resources/resource_ids.h"
#include "tooltip/fallback_faces_win.h"
#include "windows/dictionary_row_drawing_win.h"

namespace vokabix {
namespace {

constexpr UINT_PTR kSearchTimer = 100;
constexpr UINT kSearchDelayMs = 300;
constexpr int kDictionaryRowHeight = 34;
constexpr int kTitleFontHeight = 12;
constexpr int kSmallIconSize = 16;
constexpr int kLargeIconSize = 32;
constexpr char16_t kStudyRowInformation[] =
    u"Слова, запомненные из подсказки клавишей Insert. Поле поиска отбирает записи, "
    u"Delete удаляет выбранную.";
constexpr int kTipMoveDown = 5;
constexpr unsigned kInformationTipFlags = 25;
constexpr wchar_t kCaptionOfMessages[] = L"Vokabix";

// Both types hold 16-bit units on Windows, so the units are copied one by one without any
// conversion.
std::u16string U16(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

UniqueIcon LoadSmallIcon(int id) {
    // Loaded without LR_SHARED, the icon belongs to the caller and has to be destroyed, which is
    // the owner object's task.
    return UniqueIcon(
        static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                        IMAGE_ICON, kSmallIconSize, kSmallIconSize, 0)));
}

std::wstring LoadText(UINT id) {
    const wchar_t* text = nullptr;
    // With a buffer size of 0, LoadStringW writes a pointer to the resource itself into text and
    // returns its length. The resource need not end in a zero, so the string is built from pointer
    // and length.
    const int length =
        ::LoadStringW(::GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

bool IsDown(int vk) {
    // The high bit says that the key is down; the low bit is the toggle state and must not count.
    // The state is the one that goes with the message being handled.
    return (::GetKeyState(vk) & 0x8000) != 0;
}

ControlSize SizeOf(HWND control) {
    RECT rect{};
    ::GetWindowRect(control, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// A size measured at this DPI as the design's, so that it scales again on a DPI change.
ControlSize ToDesign(ControlSize size, int dpi) {
    return {ScaleToBaseDpi(size.width, dpi), ScaleToBaseDpi(size.height, dpi)};
}

ControlSize ToDpi(ControlSize size, int dpi) {
    return {ScaleToDpi(size.width, dpi), ScaleToDpi(size.height, dpi)};
}

}  // namespace

CDictionaryDlg::CDictionaryDlg(DictionarySet& set, DictionaryChanges& changes, StudyList& studyList,
                               Settings& settings, const LargeIconSource& icons, DiagnosticLog& log)
    : CDialog(IDD_DICTIONARY),
      set_(set),
      settings_(settings),
      icons_(icons),
      log_(log),
      logic_(set, studyList, settings, *this, changes, log),
      searchField_(log),
      dictionaryList_(log),
      informationTip_(log) {}

// The window goes while the object is whole, so that its last messages find it so.
CDictionaryDlg::~CDictionaryDlg() {
    Close();
}

// The window is made at the first call and reused later, as closing it merely hides it. A visible
// window may be minimized, which SW_RESTORE undoes; a hidden one is shown as it was.
void CDictionaryDlg::Open() {
    if (!Exists() && !CreateModeless(nullptr)) {
        return;
    }
    ::ShowWindow(Handle(), ::IsWindowVisible(Handle()) ? SW_RESTORE : SW_SHOW);
    ::SetForegroundWindow(Handle());
    FocusSearchField();
}

bool CDictionaryDlg::OnInitDialog() {
    dpi_ = Dpi();
    windowIcon_ = LoadSmallIcon(IDI_DICTIONARIES);
    ::SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(windowIcon_.get()));
    designSizes_ = MeasureKeptSizes();
    SetUpControls();
    SetUpTips();
    if (settings_.DictDlgCX != 0 && settings_.DictDlgCY != 0) {
        ::SetWindowPos(Handle(), nullptr, 0, 0, settings_.DictDlgCX, settings_.DictDlgCY,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The font goes first: the list view re-measures its rows by a change of view, which
    // under Wine takes seconds over the rows of a large dictionary, and the window would
    // stay off the screen meanwhile.
    ApplyFont();
    logic_.OnCreated();
    FocusSearchField();
    return false;
}

KeptSizes CDictionaryDlg::MeasureKeptSizes() const {
    return {ToDesign(SizeOf(Item(IDC_SEARCH_FIELD)), dpi_),
            ToDesign(SizeOf(Item(IDC_ADD_WORD)), dpi_), ToDesign(SizeOf(Item(IDC_ON_TOP)), dpi_)};
}

void CDictionaryDlg::SetUpControls() {
    const HWND dictionaries = Item(IDC_DICTIONARY_LIST);
    ::SendMessageW(dictionaries, LB_SETITEMHEIGHT, 0, ScaleToDpi(kDictionaryRowHeight, dpi_));
    for (std::size_t i = 0; i < set_.Count(); ++i) {
        ::SendMessageW(dictionaries, LB_ADDSTRING, 0, 0);
    }
    studyIcon_.reset(static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                     ScaleToDpi(kLargeIconSize, dpi_), ScaleToDpi(kLargeIconSize, dpi_), 0)));
    ShowStudyRowAsSet();
    dictionaryList_.Attach(dictionaries, [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return OnDictionaryListMessage(message, wParam, lParam);
    });
    searchField_.Attach(Item(IDC_SEARCH_FIELD), [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return OnSearchFieldInput(message, wParam, lParam);
    });

    const HWND words = Item(IDC_WORD_LIST);
    ListView_SetExtendedListViewStyle(words, LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP);
    wchar_t columnName[] = L"Word";
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = columnName;
    ListView_InsertColumn(words, 0, &column);
    FitWordColumn();

    addIcon_ = LoadSmallIcon(IDI_ADD_WORD);
    deleteIcon_ = LoadSmallIcon(IDI_DELETE_WORD);
    changeIcon_ = LoadSmallIcon(IDI_CHANGE);
    saveIcon_ = LoadSmallIcon(IDI_SAVE);
    onTopIcon_ = LoadSmallIcon(IDI_ON_TOP);
    const auto setIcon = [this](int id, HICON icon) {
        ::SendMessageW(Item(id), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    };
    setIcon(IDC_ADD_WORD, addIcon_.get());
    setIcon(IDC_DELETE_WORD, deleteIcon_.get());
    setIcon(IDC_CHANGE_WORD, changeIcon_.get());
    setIcon(IDC_ON_TOP, onTopIcon_.get());
}

// The row after the dictionaries' is there while the setting wants it.
void CDictionaryDlg::ShowStudyRowAsSet() {
    const HWND dictionaries = Item(IDC_DICTIONARY_LIST);
    const auto rows = static_cast<std::size_t>(::SendMessageW(dictionaries, LB_GETCOUNT, 0, 0));
    const std::size_t wanted = set_.Count() + (logic_.StudyRow() ? 1 : 0);
    if (rows < wanted) {
        ::SendMessageW(dictionaries, LB_ADDSTRING, 0, 0);
    } else if (rows > wanted && rows > 0) {
        ::SendMessageW(dictionaries, LB_DELETESTRING, rows - 1, 0);
    }
}

void CDictionaryDlg::FitWordColumn() const {
    const HWND words = Item(IDC_WORD_LIST);
    RECT client{};
    ::GetClientRect(words, &client);
    // Room for a vertical scroll bar is left free, so that its appearing does not make the column
    // too wide and bring up a horizontal bar as well. A client width of 200 and a bar of 17 give a
    // column of 183.
    ListView_SetColumnWidth(
        words, 0, client.right - ::GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi_)));
}

void CDictionaryDlg::SetUpTips() {
    buttonTips_.reset(::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr));
    changeTip_ = LoadText(IDS_CHANGE_WORD);
    const std::pair<int, std::wstring> tips[] = {{IDC_ADD_WORD, LoadText(IDS_ADD_WORD)},
                                                 {IDC_DELETE_WORD, LoadText(IDS_DELETE_WORD)},
                                                 {IDC_CHANGE_WORD, changeTip_},
                                                 {IDC_ON_TOP, LoadText(IDS_ON_TOP)}};
    for (const auto& [id, text] : tips) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        // The tool is named by its control's window handle, and the tooltip watches that control's
        // mouse messages itself. The information tip gets its messages through RelayToTips
        // instead.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(Item(id));
        tool.lpszText = const_cast<wchar_t*>(text.c_str());
        ::SendMessageW(buttonTips_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    ::SendMessageW(buttonTips_.get(), TTM_ACTIVATE, TRUE, 0);

    informationTip_.CreateTip(Handle(), false);
    informationTip_.SetTipToolFlags(kInformationTipFlags);
    // One tool covers the whole dictionary list, but its text depends on the row under the mouse.
    // It is therefore registered empty and filled in OnTipTextRequest.
    informationTip_.EnableTipTextRequest(true);
    informationTip_.SetTipMoveTolerance(3, 3);
    informationTip_.AddTipTool(Item(IDC_DICTIONARY_LIST), u"", RECT{});
}

int CDictionaryDlg::Dpi() const noexcept {
    const UINT dpi = ::GetDpiForWindow(Handle());
    return dpi != 0 ? static_cast<int>(dpi) : kBaseDpi;
}

void CDictionaryDlg::ApplyFont() {
    if (!Exists()) {
        return;
    }
    ShowStudyRowAsSet();
    logic_.OnSettingsChanged();
    LOGFONTW look{};
    const auto own = reinterpret_cast<HFONT>(::SendMessageW(Handle(), WM_GETFONT, 0, 0));
    ::GetObjectW(own != nullptr ? own : ::GetStockObject(DEFAULT_GUI_FONT), sizeof(look), &look);
    look.lfHeight = ScaleToDpi(settings_.DictWindowFontSize, dpi_);
    UniqueFont font(::CreateFontIndirectW(&look));
    look.lfHeight = -ScaleToDpi(kTitleFontHeight, dpi_);
    titleFont_.reset(::CreateFontIndirectW(&look));
    for (const int id : {IDC_SEARCH_FIELD, IDC_WORD_LIST}) {
        ::SendMessageW(Item(id), WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    }
    // An edit control draws in one face: one that has the transcriptions' letters.
    look.lfHeight = ScaleToDpi(settings_.DictWindowFontSize, dpi_);
    UniqueFont translationFont = FontCovering(look, kTranscriptionLetters);
    ::SendMessageW(Item(IDC_TRANSLATION_VIEW), WM_SETFONT,
                   reinterpret_cast<WPARAM>(translationFont ? translationFont.get() : font.get()),
                   TRUE);
    translationFont_ = std::move(translationFont);
    font_ = std::move(font);
    // The list view measures its rows again only when its view changes.
    const HWND words = Item(IDC_WORD_LIST);
    const LONG_PTR style = ::GetWindowLongPtrW(words, GWL_STYLE);
    ::SetWindowLongPtrW(words, GWL_STYLE, (style & ~LVS_TYPEMASK) | LVS_LIST);
    ::SetWindowLongPtrW(words, GWL_STYLE, style);
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    ::SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
}

int CDictionaryDlg::ListWidth() const {
    const HWND list = Item(IDC_DICTIONARY_LIST);
    // The style bit alone does not prove that the bar is on screen, so the bar's own state is
    // asked too. The inner function runs only if the style is set.
    const bool scrollBar = (::GetWindowLongPtrW(list, GWL_STYLE) & WS_VSCROLL) != 0 && [list] {
        SCROLLBARINFO info{};
        info.cbSize = sizeof(info);
        return ::GetScrollBarInfo(list, OBJID_VSCROLL, &info) &&
               (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
    }();
    return DictionaryListWidth(settings_.DictsDlgIconsOnly != 0, scrollBar,
                               ::GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(dpi_)),
                               dpi_);
}

void CDictionaryDlg::LayOut() {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // Scaled from the stored design sizes each time and not from the current ones, so rounding
    // does not add up over repeated DPI changes.
    const KeptSizes kept{ToDpi(designSizes_.searchField, dpi_), ToDpi(designSizes_.button, dpi_),
                         ToDpi(designSizes_.onTopButton, dpi_)};
    const DictionaryWindowLayout layout =
        LayOutDictionaryWindow(client.right, client.bottom, ListWidth(), kept, dpi_);
    const std::pair<int, ControlRect> places[] = {{IDC_DICTIONARY_LIST, layout.dictionaryList},
                                                  {IDC_SEARCH_FIELD, layout.searchField},
                                                  {IDC_ADD_WORD, layout.addButton},
                                                  {IDC_DELETE_WORD, layout.deleteButton},
                                                  {IDC_CHANGE_WORD, layout.changeButton},
                                                  {IDC_WORD_LIST, layout.wordList},
                                                  {IDC_TRANSLATION_VIEW, layout.translationView},
                                                  {IDC_ON_TOP, layout.onTopButton}};
    // The moves are collected and carried out together, which avoids showing controls half moved.
    HDWP batch = ::BeginDeferWindowPos(static_cast<int>(std::size(places)));
    for (const auto& [id, place] : places) {
        if (batch != nullptr) {
            // The handle may change with each call, so the returned one must be used from then on.
            // Null means that the batch has failed: the remaining controls are skipped and the
            // batch must not be ended.
            batch = ::DeferWindowPos(batch, Item(id), nullptr, place.x, place.y, place.width,
                                     place.height, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (batch != nullptr) {
        ::EndDeferWindowPos(batch);
    }
    // From here on WM_SIZE lays the window out; earlier ones arrive before the controls have been
    // measured and set up.
    laidOut_ = true;
    SaveWindowSize();
}

void CDictionaryDlg::SaveWindowSize() const {
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    // The outer size including the frame, as OnInitDialog hands it back to SetWindowPos. Storing
    // the client size would shrink the window at every opening.
    settings_.DictDlgCX = window.right - window.left;
    settings_.DictDlgCY = window.bottom - window.top;
}

void CDictionaryDlg::OnGetMinMaxInfo(MINMAXINFO& info) const {
    const int caption = ::GetSystemMetricsForDpi(SM_CYCAPTION, static_cast<UINT>(dpi_));
    // The list's width is asked anew, so the limits follow the icons-only setting and a scroll bar
    // that has come or gone.
    const SizeLimits limits = DictionaryWindowLimits(ListWidth(), caption, dpi_);
    info.ptMinTrackSize = {limits.minWidth, limits.minHeight};
    info.ptMaxTrackSize = {limits.maxWidth, limits.maxHeight};
}

void CDictionaryDlg::OnDpiChanged(int dpi, const RECT& suggested) {
    // Set before the window is resized, since the WM_SIZE from that resize already runs LayOut and
    // must scale by the new value.
    dpi_ = dpi;
    ::SendMessageW(Item(IDC_DICTIONARY_LIST), LB_SETITEMHEIGHT, 0,
                   ScaleToDpi(kDictionaryRowHeight, dpi_));
    ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyFont();
    // Comes last because it measures the word list, whose final width is set by the layout inside
    // ApplyFont.
    FitWordColumn();
}

void CDictionaryDlg::OnCommand(UINT id, UINT notifyCode) {
    switch (id) {
        // Esc and the close button both arrive as this command in a dialog. The window is only
        // hidden, so its contents and size are still there when Open shows it again.
        case IDCANCEL:
            Hide();
            return;
        case IDC_SEARCH_FIELD:
            if (notifyCode == EN_CHANGE) {
                logic_.OnSearchTextChanged();
            }
            return;
        case IDC_DICTIONARY_LIST:
            if (notifyCode == LBN_SELCHANGE) {
                const LRESULT row = ::SendMessageW(Item(IDC_DICTIONARY_LIST), LB_GETCURSEL, 0, 0);
                // Without a selected row the answer is LB_ERR, which is negative and would become
                // a huge index in the cast.
                if (row != LB_ERR) {
                    logic_.OnDictionarySelected(static_cast<std::size_t>(row));
                }
            }
            return;
        case IDC_ADD_WORD:
            logic_.Add();
            return;
        case IDC_DELETE_WORD:
            logic_.Delete();
            return;
        case IDC_CHANGE_WORD:
            logic_.Change();
            return;
        case IDC_ON_TOP:
            ::SetWindowPos(Handle(), IsChecked(IDC_ON_TOP) ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0,
                           0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            return;
        default:
            // Enter (IDOK) leaves the window open.
            return;
    }
}

void CDictionaryDlg::Hide() {
    ::ShowWindow(Handle(), SW_HIDE);
    // OnDestroy makes this call too, also for a window that was hidden before, so OnHidden has to
    // bear being called twice in a row.
    logic_.OnHidden();
}

void CDictionaryDlg::OnHandlerFailed(UINT message) noexcept {
    LogHandlerFailure(log_, "dictionary window", message);
}

void CDictionaryDlg::OnDestroy() {
    ::KillTimer(Handle(), kSearchTimer);
    // Owned by the window, it goes with it.
    static_cast<void>(buttonTips_.release());
    logic_.OnHidden();
}

std::optional<INT_PTR> CDictionaryDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED && laidOut_) {
                LayOut();
            }
            return TRUE;
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
            return TRUE;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return TRUE;
        case WM_TIMER:
            if (wParam == kSearchTimer) {
                logic_.OnSearchTimer();
            }
            return TRUE;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                logic_.OnActivated();
            }
            return std::nullopt;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlID != IDC_DICTIONARY_LIST) {
                return std::nullopt;
            }
            DrawDictionaryRow(item);
            return TRUE;
        }
        case WM_NOTIFY:
            return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
        default:
            return std::nullopt;
    }
}

std::optional<INT_PTR> CDictionaryDlg::OnNotify(NMHDR& header) {
    // A dialog procedure cannot return a notification's result directly: it goes into
    // DWLP_MSGRESULT, and TRUE says that it is there. Without this the word list would not see the
    // custom draw answers.
    const auto answer = [this](LRESULT result) -> INT_PTR {
        ::SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, result);
        return TRUE;
    };
    // Checked before the word list test, which would turn the tip's notification away. The code
    // alone is not enough, so the sender's window is compared as well.
    if (header.code == kTipTextRequestCode && header.hwndFrom == informationTip_.Handle()) {
        OnTipTextRequest(reinterpret_cast<TipTextRequest&>(header));
        return answer(0);
    }
    if (header.idFrom != IDC_WORD_LIST) {
        return std::nullopt;
    }
    switch (header.code) {
        case LVN_GETDISPINFOW:
            OnGetDisplayInfo(reinterpret_cast<NMLVDISPINFOW&>(header));
            return answer(0);
        case LVN_ITEMCHANGED: {
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            // The exclusive or leaves the bits that changed. From 0 to focused and selected (3)
            // the selected bit (2) differs and the change counts; from focused (1) to 0 it does
            // not. Moving the focus alone therefore tells logic_ nothing.
            if ((change.uChanged & LVIF_STATE) != 0 &&
                ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) != 0) {
                OnWordListItemChanged();
            }
            return answer(0);
        }
        case NM_CUSTOMDRAW:
            return answer(OnWordListCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header)));
        case NM_SETFOCUS:
            // The word list never keeps the focus; typing goes on in the search field.
            FocusSearchField();
            return answer(0);
        default:
            return std::nullopt;
    }
}

void CDictionaryDlg::OnGetDisplayInfo(NMLVDISPINFOW& info) const {
    if ((info.item.mask & LVIF_TEXT) == 0 || info.item.pszText == nullptr ||
        info.item.cchTextMax <= 0) {
        return;
    }
    const std::u16string text = logic_.WordRowText(static_cast<std::size_t>(info.item.iItem));
    // One place is kept for the closing zero: a buffer of 260 takes at most 259 units, and longer
    // text is cut.
    const std::size_t length =
        std::min(text.size(), static_cast<std::size_t>(info.item.cchTextMax - 1));
    // Copied into the list's buffer, because text is a local string and a pointer to it would
    // dangle after the return.
    std::copy_n(text.begin(), length, info.item.pszText);
    info.item.pszText[length] = L'\0';
}

void CDictionaryDlg::OnWordListItemChanged() {
    // The list is asked for its present selection instead of trusting the notification, which
    // describes a single row's change: going from one row to another also reports the row that was
    // left.
    const int row = ListView_GetNextItem(Item(IDC_WORD_LIST), -1, LVNI_SELECTED);
    logic_.OnWordSelectionChanged(row >= 0 ? std::optional<std::size_t>(row) : std::nullopt);
}

// The selected row keeps the highlight colours also while the list has no focus.
LRESULT CDictionaryDlg::OnWordListCustomDraw(NMLVCUSTOMDRAW& draw) const {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        // Asks for a notification per row; without it the next stage would not arrive.
        return CDRF_NOTIFYITEMDRAW;
    }
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        const int row = static_cast<int>(draw.nmcd.dwItemSpec);
        if (ListView_GetItemState(Item(IDC_WORD_LIST), row, LVIS_SELECTED) != 0) {
            // While this bit is set, the list view uses its own selection colours, grey without
            // the focus, and ignores the two set below.
            draw.nmcd.uItemState &= ~CDIS_SELECTED;
            draw.clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
            draw.clrTextBk = ::GetSysColor(COLOR_HIGHLIGHT);
        }
        // Tells the list view to take over the changed colours.
        return CDRF_NEWFONT;
    }
    return CDRF_DODEFAULT;
}

void CDictionaryDlg::OnTipTextRequest(TipTextRequest& request) const {
    const HWND list = Item(IDC_DICTIONARY_LIST);
    POINT point = request.point;
    ::ScreenToClient(list, &point);
    const LRESULT hit = ::SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    if (HIWORD(hit) == 0 && LOWORD(hit) == logic_.StudyRow()) {
        request.tool->markup = kStudyRowInformation;
        request.point.y += kTipMoveDown;
        return;
    }
    const Dictionary* dictionary = set_.At(LOWORD(hit));
    if (HIWORD(hit) != 0 || dictionary == nullptr) {
        request.tool->markup.clear();
        return;
    }
    request.tool->markup = InformationText(*dictionary);
    request.point.y += kTipMoveDown;
}

void CDictionaryDlg::DrawDictionaryRow(const DRAWITEMSTRUCT& item) const {
    const bool withTitle = settings_.DictsDlgIconsOnly == 0;
    if (item.itemID != static_cast<UINT>(-1) && item.itemID == logic_.StudyRow()) {
        DrawDictionaryRowLook(item, studyIcon_.get(),
                              withTitle ? Wide(kStudyListTitle) : std::wstring(), titleFont_.get(),
                              dpi_);
        return;
    }
    const Dictionary* dictionary =
        item.itemID == static_cast<UINT>(-1) ? nullptr : set_.At(item.itemID);
    if (dictionary == nullptr) {
        return;
    }
    DrawDictionaryRowLook(item, icons_.LargeIcon(*dictionary),
                          withTitle ? Wide(dictionary->Title(false)) : std::wstring(),
                          titleFont_.get(), dpi_);
}

void CDictionaryDlg::RelayToTips(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const DWORD position = ::GetMessagePos();
    // The attached handler receives only the message's parts, so the MSG is put together again
    // from the position and time of the message last fetched. The casts to short keep the sign on
    // monitors left of or above the main one: 0xFFF6 becomes -10, not 65526.
    MSG relayed{control,
                message,
                wParam,
                lParam,
                static_cast<DWORD>(::GetMessageTime()),
                {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))}};
    informationTip_.RelayTipEvent(relayed);
}

std::optional<LRESULT> CDictionaryDlg::OnDictionaryListMessage(UINT message, WPARAM wParam,
                                                               LPARAM lParam) {
    if ((message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_KEYDOWN) {
        RelayToTips(dictionaryList_.Control(), message, wParam, lParam);
    }
    // Ctrl with an arrow moves the dictionary instead of the selection. The number of rows stays
    // the same and the list box does not know that their order changed, so it is repainted.
    // Returning 0 keeps the key from it; otherwise it would move the selection as well.
    if (message == WM_KEYDOWN && IsDown(VK_CONTROL) && (wParam == VK_UP || wParam == VK_DOWN)) {
        if (wParam == VK_UP) {
            logic_.MoveDictionaryUp();
        } else {
            logic_.MoveDictionaryDown();
        }
        ::InvalidateRect(dictionaryList_.Control(), nullptr, TRUE);
        return 0;
    }
    return std::nullopt;
}

bool CDictionaryDlg::OnSearchFieldInput(UINT message, WPARAM key, LPARAM lParam) {
    const bool ctrl = IsDown(VK_CONTROL);
    if (message == WM_MOUSEWHEEL) {
        ::SendMessageW(Item(IDC_WORD_LIST), WM_MOUSEWHEEL, key, lParam);
        return true;
    }
    if (message == WM_CHAR) {
        // Ctrl+Backspace arrives as DEL once its key press was taken.
        return key == 0x7F && ctrl;
    }
    const HWND words = Item(IDC_WORD_LIST);
    switch (key) {
        case VK_BACK:
            if (!ctrl) {
                return false;
            }
            searchField_.DeleteBeforeCaret();
            return true;
        case VK_DOWN:
            if (ListView_GetNextItem(words, -1, LVNI_SELECTED) < 0) {
                if (logic_.WordRowCount() > 0) {
                    const int top = ListView_GetTopIndex(words);
                    ListView_SetItemState(words, top, LVIS_SELECTED | LVIS_FOCUSED,
                                          LVIS_SELECTED | LVIS_FOCUSED);
                }
                return true;
            }
            [[fallthrough]];
        case VK_UP:
        case VK_PRIOR:
        case VK_NEXT:
            ::SendMessageW(words, WM_KEYDOWN, key, 0);
            return true;
        case VK_DELETE:
            // With nothing after the caret the key has nothing to delete in the field.
            if (!logic_.ShowsStudyList() || !logic_.SelectedWordRow() || ctrl ||
                !CaretAtEndOfSearch()) {
                return false;
            }
            logic_.Delete();
            return true;
        default:
            return false;
    }
}

bool CDictionaryDlg::CaretAtEndOfSearch() const {
    DWORD start = 0;
    DWORD end = 0;
    const HWND field = Item(IDC_SEARCH_FIELD);
    ::SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    return start == end && end == static_cast<DWORD>(::GetWindowTextLengthW(field));
}

void CDictionaryDlg::SetChangeButton(bool save) {
    ::SendMessageW(Item(IDC_CHANGE_WORD), BM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(save ? saveIcon_.get() : changeIcon_.get()));
    changeTip_ = LoadText(save ? IDS_SAVE_CHANGES : IDS_CHANGE_WORD);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = Handle();
    // Window and id together name the tool, so both must be the same as in SetUpTips, or the text
    // of no tool is changed.
    tool.uId = reinterpret_cast<UINT_PTR>(Item(IDC_CHANGE_WORD));
    tool.lpszText = changeTip_.data();
    ::SendMessageW(buttonTips_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

bool CDictionaryDlg::ShowMessage(std::u16string_view text, MessageButtons buttons) {
    const UINT style = buttons == MessageButtons::OkExclamation      ? MB_OK | MB_ICONEXCLAMATION
                       : buttons == MessageButtons::YesNoExclamation ? MB_YESNO | MB_ICONEXCLAMATION
                                                                     : MB_YESNO | MB_ICONQUESTION;
    // Only Yes gives true. A message with just an OK button therefore returns false, which says
    // nothing about the user's choice.
    return ::MessageBoxW(Handle(), Wide(text).c_str(), kCaptionOfMessages, style) == IDYES;
}

std::u16string CDictionaryDlg::SearchText() const {
    return U16(searchField_.Text());
}

void CDictionaryDlg::WriteSearchText(std::u16string_view text) {
    searchField_.SetTextCaretAtEnd(Wide(text));
}

void CDictionaryDlg::FocusSearchField() {
    ::SetFocus(Item(IDC_SEARCH_FIELD));
}

// Starting the timer again under the same id restarts the wait, so repeated calls within 300 ms
// lead to one tick after the last. It then keeps ticking until StopSearchTimer or the window's
// end.
void CDictionaryDlg::StartSearchTimer() {
    ::SetTimer(Handle(), kSearchTimer, kSearchDelayMs, nullptr);
}

void CDictionaryDlg::StopSearchTimer() {
    ::KillTimer(Handle(), kSearchTimer);
}

void CDictionaryDlg::ShowTranslation(std::u16string_view text) {
    ::SetWindowTextW(Item(IDC_TRANSLATION_VIEW), Wide(text).c_str());
}

std::u16string CDictionaryDlg::TranslationViewText() const {
    return U16(ItemText(IDC_TRANSLATION_VIEW));
}

void CDictionaryDlg::SetTranslationEditable(bool editable) {
    ::SendMessageW(Item(IDC_TRANSLATION_VIEW), EM_SETREADONLY, editable ? FALSE : TRUE, 0);
}

void CDictionaryDlg::FocusTranslationAtEnd() {
    const HWND view = Item(IDC_TRANSLATION_VIEW);
    ::SetFocus(view);
    // An equal start and end of the selection place the caret behind the last character without
    // marking anything.
    const auto end = static_cast<WPARAM>(::GetWindowTextLengthW(view));
    ::SendMessageW(view, EM_SETSEL, end, static_cast<LPARAM>(end));
    ::SendMessageW(view, EM_SCROLLCARET, 0, 0);
}

void CDictionaryDlg::FocusTranslation() {
    ::SetFocus(Item(IDC_TRANSLATION_VIEW));
}

void CDictionaryDlg::ShowChangeButtonAsSave(bool save) {
    SetChangeButton(save);
}

void CDictionaryDlg::SetWordRowCount(std::size_t count) {
    const HWND words = Item(IDC_WORD_LIST);
    // The list learns the number alone; OnGetDisplayInfo supplies the texts. The flag keeps the
    // scroll position, and the repaint is needed because the same count may now stand for other
    // words.
    ListView_SetItemCountEx(words, static_cast<int>(count), LVSICF_NOSCROLL);
    ::InvalidateRect(words, nullptr, TRUE);
}

void CDictionaryDlg::SelectWordRow(std::optional<std::size_t> row) {
    const HWND words = Item(IDC_WORD_LIST);
    // Index -1 addresses every row. Changes made from code are notified like the user's, so
    // OnWordSelectionChanged can be entered while this method is still running.
    ListView_SetItemState(words, -1, 0, LVIS_SELECTED);
    if (row) {
        const int index = static_cast<int>(*row);
        ListView_SetItemState(words, index, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
    }
}

void CDictionaryDlg::MarkWordRowFocused(std::size_t row) {
    // Sets the focus bit alone, which OnNotify filters out, so no word counts as selected by it.
    ListView_SetItemState(Item(IDC_WORD_LIST), static_cast<int>(row), LVIS_FOCUSED, LVIS_FOCUSED);
}

void CDictionaryDlg::ScrollWordRowToTop(std::size_t row) {
    const HWND words = Item(IDC_WORD_LIST);
    const int count = ListView_GetItemCount(words);
    if (count == 0) {
        return;
    }
    // From the end, making the row visible puts it at the top, or as near as the list
    // scrolls.
    ::SendMessageW(words, WM_SETREDRAW, FALSE, 0);
    ListView_EnsureVisible(words, count - 1, FALSE);
    // With 100 rows and 10 visible, the first step shows rows 90 to 99. Row 40 then lies above and
    // is scrolled just into view, at the top; row 95 is already visible and stays where it is. A
    // row past the end is taken as the last.
    ListView_EnsureVisible(words, std::min(static_cast<int>(row), count - 1), FALSE);
    ::SendMessageW(words, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(words, nullptr, TRUE);
}

void CDictionaryDlg::SetCaption(std::u16string_view caption) {
    ::SetWindowTextW(Handle(), Wide(caption).c_str());
}

// LB_SETCURSEL sends no LBN_SELCHANGE, so a selection made here does not come back to logic_ as if
// the user had clicked.
void CDictionaryDlg::SelectDictionaryRow(std::size_t row) {
    ::SendMessageW(Item(IDC_DICTIONARY_LIST), LB_SETCURSEL, row, 0);
}

}  // namespace vokabix
