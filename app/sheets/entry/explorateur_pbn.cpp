#include "sheets/entry/explorateur_pbn.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "common/couleurs.h"
#include "common/dialogues.h"
#include "common/styles.h"
#include "text/language_texts.h"

namespace karvelto {

// The rows of a file system model that a view may show, by a rule of the browser's own, asked
// again by Refiltre() whenever what the rule depends on changes.
class FiltreLignes : public QSortFilterProxyModel {
 public:
  FiltreLignes(QFileSystemModel* source, std::function<bool(const QModelIndex&)> accepte,
               QObject* parent)
      : QSortFilterProxyModel(parent), accepte_(std::move(accepte)) {
    setSourceModel(source);
  }

  void Refiltre() { invalidateFilter(); }

 protected:
  bool filterAcceptsRow(int ligne, const QModelIndex& parentSource) const override {
    return accepte_(sourceModel()->index(ligne, 0, parentSource));
  }

 private:
  std::function<bool(const QModelIndex&)> accepte_;
};

namespace {

bool SousRacine(const QString& chemin, const QString& racine) {
  if (chemin == racine) return true;
  const QString prefixe = racine.endsWith(QLatin1Char('/')) ? racine : racine + QLatin1Char('/');
  return chemin.startsWith(prefixe);
}

QString Absolu(const QString& chemin) {
  return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
}

QString FeuilleDeStyle() {
  const QString sarcelle = QColor(kSarcelle).name();
  const QString fond = QColor(kFondInfo).name();
  return QStringLiteral(
             "QFrame#Explorateur { background: %1; border: 2px solid %2; border-radius: 4px; }"
             "QLabel#Memo2 { color: black; background: transparent; border: none; }"
             "QTreeView, QListView { color: black; background: white; border: 1px solid %2;"
             " selection-background-color: %2; selection-color: white; outline: none; }"
             "QTreeView::item, QListView::item { padding: 1px 2px; }")
      .arg(fond, sarcelle);
}

}  // namespace

ExplorateurPbn::ExplorateurPbn(QWidget* parent)
    : QFrame(parent),
      dossiers_(new QFileSystemModel(this)),
      // The tree is rooted at the parent of the deals folder so that the folder itself shows as
      // the one top item the user can always click back to; of its siblings only it is let in.
      filtreDossiers_(new FiltreLignes(
          dossiers_,
          [this](const QModelIndex& i) {
            return i.parent() != indexRacine_.parent() || i == indexRacine_;
          },
          this)),
      fichiers_(new QFileSystemModel(this)),
      // The model keeps showing every folder it was once asked an index for, whatever its
      // filter says; of the folders, only those on the way to the listed one are let in, and
      // they never show in the list, which starts below them.
      filtreFichiers_(new FiltreLignes(
          fichiers_,
          [this](const QModelIndex& i) {
            return !fichiers_->isDir(i) || SousRacine(dossier_, fichiers_->filePath(i));
          },
          this)),
      memo_(new QLabel(this)),
      arbre_(new QTreeView(this)),
      liste_(new QListView(this)),
      annuler_(new QPushButton(this)) {
  setObjectName(QStringLiteral("Explorateur"));
  setStyleSheet(FeuilleDeStyle());

  dossiers_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  fichiers_->setFilter(QDir::Files);
  // QFileSystemModel matches name filters without regard to case unless told otherwise, so
  // "X.PBN" from another system shows as well.
  fichiers_->setNameFilters({QStringLiteral("*.pbn")});
  fichiers_->setNameFilterDisables(false);

  memo_->setObjectName(QStringLiteral("Memo2"));
  memo_->setWordWrap(true);

  arbre_->setObjectName(QStringLiteral("ShellTreeView1"));
  arbre_->setModel(filtreDossiers_);
  arbre_->setHeaderHidden(true);
  for (int colonne = 1; colonne < dossiers_->columnCount(); ++colonne) {
    arbre_->hideColumn(colonne);
  }
  arbre_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  arbre_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(arbre_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& courant) {
            if (courant.isValid())
              MontreDossier(dossiers_->filePath(filtreDossiers_->mapToSource(courant)));
          });

  liste_->setObjectName(QStringLiteral("ShellListView1"));
  liste_->setModel(filtreFichiers_);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setUniformItemSizes(true);
  liste_->installEventFilter(this);
  // A file is chosen by a single click: a double click starts with one and brings no second
  // `clicked`, so it chooses once too. `activated` is left alone, as whether it follows a single
  // or a double click depends on the desktop's style; Enter is caught by the event filter.
  connect(liste_, &QAbstractItemView::clicked, this, &ExplorateurPbn::ChoisitFichier);

  annuler_->setObjectName(QStringLiteral("Button5"));
  annuler_->setStyleSheet(StyleBoutonDore());
  annuler_->setCursor(Qt::PointingHandCursor);
  connect(annuler_, &QPushButton::clicked, this, &ExplorateurPbn::Annule);

  auto* vues = new QHBoxLayout;
  vues->addWidget(arbre_, 2);
  vues->addWidget(liste_, 3);
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  bas->addWidget(annuler_);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(memo_);
  disposition->addLayout(vues, 1);
  disposition->addLayout(bas);

  AjustePolice();
}

void ExplorateurPbn::FaitLangue(const LanguageTexts& textes) {
  memo_->setText(TexteAffiche(textes.entryNavigateByDoubleClick));
  annuler_->setText(TexteAffiche(textes.entryCancel));
}

void ExplorateurPbn::Ouvre(const QString& racine, const QString& depart) {
  racine_ = Absolu(racine);
  // A folder that is not there would leave the tree on whatever lies above it.
  QDir().mkpath(racine_);

  dossiers_->setRootPath(QFileInfo(racine_).absolutePath());
  indexRacine_ = dossiers_->index(racine_);
  filtreDossiers_->Refiltre();
  arbre_->setRootIndex(filtreDossiers_->mapFromSource(indexRacine_.parent()));
  arbre_->expand(filtreDossiers_->mapFromSource(indexRacine_));

  QString dossier = depart.isEmpty() ? racine_ : Absolu(depart);
  if (!SousRacine(dossier, racine_) || !QFileInfo(dossier).isDir()) dossier = racine_;
  const QModelIndex courant = filtreDossiers_->mapFromSource(dossiers_->index(dossier));
  arbre_->setCurrentIndex(courant);
  arbre_->scrollTo(courant);
  MontreDossier(dossier);
}

void ExplorateurPbn::MontreDossier(const QString& dossier) {
  dossier_ = dossier;
  const QModelIndex source = fichiers_->setRootPath(dossier);
  filtreFichiers_->Refiltre();
  liste_->setRootIndex(filtreFichiers_->mapFromSource(source));
}

void ExplorateurPbn::ChoisitFichier(const QModelIndex& index) {
  const QModelIndex source = filtreFichiers_->mapToSource(index);
  if (!source.isValid() || fichiers_->isDir(source)) return;
  emit Choisi(dossier_, fichiers_->fileName(source));
}

bool ExplorateurPbn::eventFilter(QObject* objet, QEvent* e) {
  if (objet == liste_ && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      ChoisitFichier(liste_->currentIndex());
      return true;
    }
  }
  return QFrame::eventFilter(objet, e);
}

void ExplorateurPbn::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  AjustePolice();
}

// The sheet places the frame without touching its font, so the texts follow its height here.
// Each control is given the font itself: a parent's font does not reach children that a style
// sheet has polished.
void ExplorateurPbn::AjustePolice() {
  const int pixels = qBound(11, height() / 18, 30);
  if (memo_->font().pixelSize() == pixels) return;
  for (QWidget* controle : {static_cast<QWidget*>(memo_), static_cast<QWidget*>(arbre_),
                            static_cast<QWidget*>(liste_), static_cast<QWidget*>(annuler_)}) {
    QFont police = controle->font();
    police.setPixelSize(pixels);
    controle->setFont(police);
  }
  const int marge = pixels / 2 + 2;
  layout()->setContentsMargins(marge, marge, marge, marge);
  layout()->setSpacing(marge);
  annuler_->setMinimumSize(pixels * 7, pixels * 2);
  arbre_->setIndentation(pixels + pixels / 2);
}

}  // namespace karvelto
