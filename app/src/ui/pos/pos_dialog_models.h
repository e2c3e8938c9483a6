#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class Container;
class AppLocalizations;
class ShownPage;

// Styled text (Text.StyledText) of a sentence whose bold runs sit between U+E000 and
// U+E001; everything else is escaped, so data can never become markup.
QString styledFromBoldMarks(const QString& marked);

// The completion dialog's state: follows its page on the page stack, words the question in
// the current language and answers yes or no.
class CompleteBillDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY textChanged)
    // With the amounts bold, for Text.StyledText.
    Q_PROPERTY(QString styledText READ styledText NOTIFY textChanged)
public:
    explicit CompleteBillDialogModel(QObject* parent = nullptr);
    CompleteBillDialogModel(Container& container, QObject* parent = nullptr);
    ~CompleteBillDialogModel() override;

    bool isOpen() const;
    AppLocalizations* texts() const { return texts_; }
    void setTexts(AppLocalizations* texts);
    // The sentence with its bold marks.
    QString markedText() const;
    QString styledText() const { return styledFromBoldMarks(markedText()); }
    Q_INVOKABLE void answer(bool yes);

Q_SIGNALS:
    void openChanged();
    void textChanged();

private:
    std::unique_ptr<ShownPage> page_;
    AppLocalizations* texts_ = nullptr;
};

// The short-stock dialog's state; "Stock IN" is offered on the owner's device only.
class NotEnoughStockDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool offersStockIn READ offersStockIn NOTIFY textChanged)
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY textChanged)
    // Holds the product's name: shown as plain text.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit NotEnoughStockDialogModel(QObject* parent = nullptr);
    NotEnoughStockDialogModel(Container& container, QObject* parent = nullptr);
    ~NotEnoughStockDialogModel() override;

    bool isOpen() const;
    bool offersStockIn() const;
    AppLocalizations* texts() const { return texts_; }
    void setTexts(AppLocalizations* texts);
    QString text() const;
    // true: "Stock IN"; false: "OK".
    Q_INVOKABLE void answer(bool stockIn);

Q_SIGNALS:
    void openChanged();
    void textChanged();

private:
    std::unique_ptr<ShownPage> page_;
    AppLocalizations* texts_ = nullptr;
};

}  // namespace tavelko
