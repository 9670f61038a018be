#pragma once

#include <QTranslator>

// Marks every text translated in one context as "<source>", so a test can
// tell which texts pass through the translation and which do not.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const QByteArray &context = "MainVEK")
        : m_context(context)
    {
    }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) != m_context || !*source)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
};
