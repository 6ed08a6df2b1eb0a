// The message and question boxes of every sheet, behind an interface so that the tests answer
// them instead of a person. Texts come from the language tables, where "\r" breaks a line.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

class QWidget;

namespace karvelto {

class Dialogues {
 public:
  virtual ~Dialogues() = default;
  virtual void Message(const QString& texte) = 0;   // OK
  virtual bool Question(const QString& texte) = 0;  // Yes (true) or No
  // A line of text asked with its title, prompt and proposed answer; nullopt when cancelled.
  virtual std::optional<QString> Saisie(const QString& titre, const QString& invite,
                                        const QString& defaut) = 0;
};

// Modal boxes over the window of the program.
class DialoguesQt : public Dialogues {
 public:
  explicit DialoguesQt(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  void Message(const QString& texte) override;
  bool Question(const QString& texte) override;
  std::optional<QString> Saisie(const QString& titre, const QString& invite,
                                const QString& defaut) override;

 private:
  QWidget* parent_;
};

// For runs without a person (pictures, benchmarks): messages go to the error stream, questions
// are answered No and input boxes cancelled.
class DialoguesJournal : public Dialogues {
 public:
  void Message(const QString& texte) override;
  bool Question(const QString&) override { return false; }
  std::optional<QString> Saisie(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
};

// A text of the tables as the boxes show it: UTF-8, "\r" as a line break.
QString TexteAffiche(std::string_view texte);

}  // namespace karvelto
