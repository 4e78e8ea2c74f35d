#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <memory>

namespace parlonix {

class LibraryFamily;
class ProcessingWatch;
struct TranscriptDetail;

// The library screen's own state and its actions: the search field with its debounce, the
// selection (in the order the boxes were ticked), and the flows of the row and bulk actions
// (AI title, download audio, delete one, bulk delete, combine) with their notices and
// confirmations. One per opened screen; the screen sets `family`. Every flow does nothing while
// nobody is signed in (checked after any confirmation). While the screen is open, the loaded
// recordings still being transcribed are looked at again until they are done (ProcessingWatch),
// and their rows then show them as finished.
class LibraryScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(parlonix::LibraryFamily *family READ family WRITE setFamily NOTIFY familyChanged)
    // The search field's text; written to the library's search 300 ms after the last change.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QStringList selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    // "{count} files selected", in the plural form of the window's language.
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY selectionChanged)
    // The empty list's text: the search's or the library's.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    // What the content card shows: a spinner while the first page loads, the error with Retry,
    // the empty text, or the list.
    Q_PROPERTY(ContentView contentView READ contentView NOTIFY contentViewChanged)
public:
    enum ContentView { Loading, Failed, Empty, List };
    Q_ENUM(ContentView)

    static constexpr int kSearchDebounceMs = 300;

    explicit LibraryScreenController(QObject *parent = nullptr);
    ~LibraryScreenController() override;

    LibraryFamily *family() const { return m_family; }
    // Starts the screen afresh: empty field and selection, and the library's search cleared so
    // the list shows what the empty field promises.
    void setFamily(LibraryFamily *family);

    QString searchText() const { return m_search; }
    void setSearchText(const QString &text);

    const QStringList &selection() const { return m_selection; }
    int selectedCount() const { return static_cast<int>(m_selection.size()); }
    QString selectionText() const;
    QString emptyText() const;
    ContentView contentView() const;

    Q_INVOKABLE bool isSelected(const QString &recordId) const { return m_selection.contains(recordId); }
    Q_INVOKABLE void setSelected(const QString &recordId, bool selected);
    Q_INVOKABLE void clearSelection();

    // Opens the recording in the editor.
    Q_INVOKABLE void open(const QString &recordId);

    // The flows, awaitable from C++; each reports its outcome through notices and never raises.
    QCoro::Task<void> makeAiTitle(QString recordId);
    QCoro::Task<void> downloadAudio(QString recordId, QString audioUrl);
    QCoro::Task<void> deleteOne(QString recordId);
    QCoro::Task<void> deleteSelected();
    QCoro::Task<void> combineSelected();
    QCoro::Task<void> loadMore();

    // The same flows for the screen, without waiting. An empty audioUrl means the row has none.
    Q_INVOKABLE void startAiTitle(const QString &recordId);
    Q_INVOKABLE void startDownloadAudio(const QString &recordId, const QString &audioUrl);
    Q_INVOKABLE void startDelete(const QString &recordId);
    Q_INVOKABLE void startDeleteSelected();
    Q_INVOKABLE void startCombine();
    Q_INVOKABLE void startLoadMore();

Q_SIGNALS:
    void familyChanged();
    void searchTextChanged();
    void selectionChanged();
    void emptyTextChanged();
    void contentViewChanged();

private:
    bool signedIn() const;
    void setSelection(QStringList ids);
    void writeSearch();

    void updateContentView();
    // Watches the loaded recordings that are processing (and no others).
    void watchProcessing();
    void onChecked(const QString &recordId, const TranscriptDetail &detail);

    QPointer<LibraryFamily> m_family;
    std::unique_ptr<ProcessingWatch> m_watch;
    ContentView m_contentView = Loading;
    QString m_search;
    QTimer m_debounce;
    QStringList m_selection;
};

} // namespace parlonix
