// The folder browser of the hands entry sheet: the folders of the deals folder on the left, the
// PBN files of the chosen folder on the right. It never leads above the folder it was opened on,
// so the user cannot wander off into the rest of the disk.
#pragma once

#include <QFrame>
#include <QPersistentModelIndex>
#include <QString>

class QFileSystemModel;
class QLabel;
class QListView;
class QPushButton;
class QTreeView;

namespace karvelto {

struct LanguageTexts;
class FiltreLignes;

class ExplorateurPbn : public QFrame {
  Q_OBJECT

 public:
  explicit ExplorateurPbn(QWidget* parent = nullptr);

  void FaitLangue(const LanguageTexts& textes);

  // Shows the folders under `racine` (created when missing) and nothing above it, with the list
  // on `depart` when that folder exists under `racine`, else on `racine`.
  void Ouvre(const QString& racine, const QString& depart = {});

  QString Racine() const { return racine_; }
  QString Dossier() const { return dossier_; }  // the folder the list shows

 signals:
  // A file of the list chosen by a click, a double click (once, not twice) or Enter; `dossier`
  // is given as Dossier() gives it, `nom` is the bare file name.
  void Choisi(const QString& dossier, const QString& nom);
  void Annule();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void MontreDossier(const QString& dossier);
  void ChoisitFichier(const QModelIndex& index);
  void AjustePolice();

  QFileSystemModel* dossiers_;
  FiltreLignes* filtreDossiers_;
  QFileSystemModel* fichiers_;
  FiltreLignes* filtreFichiers_;
  QLabel* memo_;
  QTreeView* arbre_;
  QListView* liste_;
  QPushButton* annuler_;
  QString racine_;
  QString dossier_;
  QPersistentModelIndex indexRacine_;  // in dossiers_
};

}  // namespace karvelto
