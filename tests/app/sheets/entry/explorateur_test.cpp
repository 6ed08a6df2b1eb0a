// The folder browser of the entry sheet on a small deals folder of its own: what it lists, how
// far up it lets the user go, and what a choice of file reports.
#include "sheets/entry/explorateur_pbn.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <functional>

#include "gui_test.h"
#include "text/language_texts.h"

namespace karvelto {
namespace {

using test::Controle;

// Generous: the file system model reads folders on a thread of its own.
constexpr int kAttenteMs = 10000;

// Writes a minimal file of one board header, enough to be listed as a deals file.
void Cree(const QString& chemin) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
  f.write("[Board \"1\"]\n");
}

// tmp/Donnes: a.pbn, b.PBN, c.txt, d.pbn.bak, a folder named like a file (Tournoi.pbn) and
// Club/c.pbn; beside it Autre/ and Donnes2/, whose name starts like the root's.
class ExplorateurTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    racine = tmp.path() + QStringLiteral("/Donnes");
    club = racine + QStringLiteral("/Club");
    // mkpath creates the missing parents, so Club also brings Donnes into being.
    for (const QString& d :
         {club, racine + QStringLiteral("/Tournoi.pbn"), tmp.path() + QStringLiteral("/Autre"),
          tmp.path() + QStringLiteral("/Donnes2")}) {
      ASSERT_TRUE(QDir().mkpath(d));
    }
    for (const char* f : {"a.pbn", "b.PBN", "c.txt", "d.pbn.bak"}) {
      Cree(racine + QLatin1Char('/') + QLatin1String(f));
    }
    Cree(club + QStringLiteral("/c.pbn"));
    Cree(tmp.path() + QStringLiteral("/Donnes2/x.pbn"));

    // The views are found by object name; each has its own QFileSystemModel behind a sort-filter
    // proxy, so each is read and filtered on its own.
    arbre = Controle<QTreeView>(&w, QStringLiteral("ShellTreeView1"));
    liste = Controle<QListView>(&w, QStringLiteral("ShellListView1"));
    ASSERT_NE(arbre, nullptr);
    ASSERT_NE(liste, nullptr);
    filtre = qobject_cast<QSortFilterProxyModel*>(arbre->model());
    ASSERT_NE(filtre, nullptr);
    dossiers = qobject_cast<QFileSystemModel*>(filtre->sourceModel());
    const auto* filtreListe = qobject_cast<QSortFilterProxyModel*>(liste->model());
    ASSERT_NE(filtreListe, nullptr);
    fichiers = qobject_cast<QFileSystemModel*>(filtreListe->sourceModel());
    ASSERT_NE(dossiers, nullptr);
    ASSERT_NE(fichiers, nullptr);
    w.resize(620, 240);
  }

  // Opens the browser and waits until the folder the list shows and the parent of the root
  // have been read whole, so that nothing the test rules out can still arrive afterwards.
  void OuvreEtAttend(const QString& r, const QString& depart, const QString& attendu) {
    // Both spies exist before Ouvre, so no directoryLoaded sent during the call is missed.
    QSignalSpy listeLue(fichiers, &QFileSystemModel::directoryLoaded);
    QSignalSpy arbreLu(dossiers, &QFileSystemModel::directoryLoaded);
    w.Ouvre(r, depart);
    // True once any recorded directoryLoaded carried this path.
    const auto lu = [](const QSignalSpy& spy, const QString& chemin) {
      for (const QList<QVariant>& s : spy) {
        if (s.at(0).toString() == chemin) return true;
      }
      return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return lu(listeLue, attendu); }, kAttenteMs)) << "list";
    // The tree is rooted one level above r, on its parent folder (tmp.path() for racine), so the
    // parent must be read for the root's siblings to be filtered.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return lu(arbreLu, QFileInfo(r).absolutePath()); }, kAttenteMs))
        << "tree";
  }

  void Montre() {
    w.show();
    // Clicks are aimed at window coordinates, so the window must be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  }

  // Sorted so that comparisons do not depend on the order the model fills in; "a.pbn" sorts before
  // "b.PBN" and "n.pbn" after it.
  QStringList Noms() const {
    QStringList noms;
    const QModelIndex haut = liste->rootIndex();
    for (int i = 0; i < liste->model()->rowCount(haut); ++i) {
      noms << liste->model()->index(i, 0, haut).data().toString();
    }
    noms.sort();
    return noms;
  }

  // Polls, since the model fills and changes its rows from its own thread.
  bool AttendNoms(const QStringList& attendus) const {
    return QTest::qWaitFor([&] { return Noms() == attendus; }, kAttenteMs);
  }

  // Paths live in the source model, so the proxy index is mapped back first.
  QString Chemin(const QModelIndex& indexArbre) const {
    return dossiers->filePath(filtre->mapToSource(indexArbre));
  }

  // The single row under the tree's root: the root folder the browser was opened on.
  QModelIndex Haut() const { return filtre->index(0, 0, arbre->rootIndex()); }

  QModelIndex Fichier(const QString& nom) const {
    const QModelIndex haut = liste->rootIndex();
    for (int i = 0; i < liste->model()->rowCount(haut); ++i) {
      const QModelIndex index = liste->model()->index(i, 0, haut);
      if (index.data().toString() == nom) return index;
    }
    // An invalid index when no row has that name.
    return {};
  }

  // Clicks are sent to the window rather than to the view, so that they go the way of a real
  // mouse: a double click there is press, release, press, double click, release.
  QPoint DansFenetre(QAbstractItemView* vue, const QModelIndex& index) const {
    // The item rectangle is in viewport coordinates; mapped into the window for QTest's window
    // events.
    return vue->viewport()->mapTo(&w, vue->visualRect(index).center());
  }

  // Declared before w, so w is destroyed before the temporary folder is deleted.
  QTemporaryDir tmp;
  QString racine;
  QString club;
  ExplorateurPbn w;
  QTreeView* arbre = nullptr;
  QListView* liste = nullptr;
  QSortFilterProxyModel* filtre = nullptr;
  QFileSystemModel* dossiers = nullptr;
  QFileSystemModel* fichiers = nullptr;
};

TEST_F(ExplorateurTest, ListeLesSeulsFichiersPbnDuDossier) {
  // No start folder is given, so the list shows the root itself.
  OuvreEtAttend(racine, {}, racine);
  struct Cas {
    const char* nom;
    bool montre;
  };
  // The extension is matched whatever its case and only at the end of the name; folders are left
  // out even when named like a deals file.
  const Cas cas[] = {
      {"a.pbn", true},      {"b.PBN", true}, {"c.txt", false},
      {"d.pbn.bak", false}, {"Club", false}, {"Tournoi.pbn", false},
  };
  const QStringList noms = Noms();
  for (const Cas& c : cas) {
    EXPECT_EQ(noms.contains(QLatin1String(c.nom)), c.montre) << c.nom;
  }
  EXPECT_EQ(w.Dossier(), racine);
  EXPECT_EQ(w.Racine(), racine);
}

TEST_F(ExplorateurTest, LaRacineEstLeSeulHautDeLArbre) {
  Montre();
  OuvreEtAttend(racine, {}, racine);
  const auto attendSeuleRacine = [&] {
    // The tree's root is the parent folder, yet it may show just one row: Autre and Donnes2 stay
    // hidden.
    EXPECT_EQ(Chemin(arbre->rootIndex()), tmp.path());
    ASSERT_EQ(filtre->rowCount(arbre->rootIndex()), 1);
    EXPECT_EQ(Chemin(Haut()), racine);
  };
  attendSeuleRacine();
  EXPECT_TRUE(arbre->isExpanded(Haut()));
  // The root's two subfolders, Club and Tournoi.pbn, once the model has read them.
  ASSERT_TRUE(QTest::qWaitFor([&] { return filtre->rowCount(Haut()) == 2; }, kAttenteMs));

  // Every way up from the top item leaves the tree where it is.
  arbre->setFocus();
  arbre->setCurrentIndex(Haut());
  // Collapse, parent, start and page keys are all tried on the top item.
  for (const Qt::Key touche :
       {Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp}) {
    QTest::keyClick(arbre, touche);
  }
  // A double click on the top item may not climb to its parent either.
  QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, DansFenetre(arbre, Haut()));
  QTest::keyClick(arbre, Qt::Key_Backspace);
  attendSeuleRacine();
  // The current item stays on the root after all those gestures.
  EXPECT_EQ(Chemin(arbre->currentIndex()), racine);
}

TEST_F(ExplorateurTest, UnDossierChoisiDansLArbreMontreSesFichiers) {
  Montre();
  OuvreEtAttend(racine, {}, racine);
  ASSERT_TRUE(QTest::qWaitFor([&] { return filtre->rowCount(Haut()) == 2; }, kAttenteMs));
  // The proxy's row order is not assumed; Club is looked up by path.
  QModelIndex indexClub;
  for (int i = 0; i < filtre->rowCount(Haut()); ++i) {
    if (Chemin(filtre->index(i, 0, Haut())) == club) indexClub = filtre->index(i, 0, Haut());
  }
  ASSERT_TRUE(indexClub.isValid());

  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, DansFenetre(arbre, indexClub));
  EXPECT_EQ(w.Dossier(), club);
  EXPECT_TRUE(AttendNoms({QStringLiteral("c.pbn")})) << Noms().join(u' ').toStdString();

  // Back on the root, the folder just visited must not creep into the list of files.
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, DansFenetre(arbre, Haut()));
  EXPECT_EQ(w.Dossier(), racine);
  EXPECT_TRUE(AttendNoms({QStringLiteral("a.pbn"), QStringLiteral("b.PBN")}))
      << Noms().join(u' ').toStdString();
}

TEST_F(ExplorateurTest, ChoisirUnFichierLeSignaleUneFois) {
  Montre();
  OuvreEtAttend(racine, {}, racine);
  ASSERT_TRUE(AttendNoms({QStringLiteral("a.pbn"), QStringLiteral("b.PBN")}));
  struct Cas {
    const char* geste;
    std::function<void(const QModelIndex&)> fais;
  };
  // A single click, a double click and Return on a file each count as one choice.
  const Cas cas[] = {
      {"click",
       [&](const QModelIndex& i) {
         QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, DansFenetre(liste, i));
       }},
      {"double click",
       [&](const QModelIndex& i) {
         QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, DansFenetre(liste, i));
       }},
      {"Enter",
       [&](const QModelIndex& i) {
         liste->setFocus();
         liste->setCurrentIndex(i);
         QTest::keyClick(liste, Qt::Key_Return);
       }},
  };
  for (const Cas& c : cas) {
    for (const QString& nom : {QStringLiteral("a.pbn"), QStringLiteral("b.PBN")}) {
      // A fresh spy for each gesture and file, so counts do not carry over.
      QSignalSpy choisi(&w, &ExplorateurPbn::Choisi);
      c.fais(Fichier(nom));
      ASSERT_EQ(choisi.count(), 1) << c.geste << " " << nom.toStdString();
      // Choisi carries the folder first and then the file name alone.
      EXPECT_EQ(choisi.at(0).at(0).toString(), racine) << c.geste;
      EXPECT_EQ(choisi.at(0).at(1).toString(), nom) << c.geste;
    }
  }
}

TEST_F(ExplorateurTest, AnnulerLeSignale) {
  Montre();
  QSignalSpy annule(&w, &ExplorateurPbn::Annule);
  QSignalSpy choisi(&w, &ExplorateurPbn::Choisi);
  // Button5 is the cancel button; cancelling must not report a choice.
  QTest::mouseClick(Controle<QPushButton>(&w, QStringLiteral("Button5")), Qt::LeftButton);
  EXPECT_EQ(annule.count(), 1);
  EXPECT_EQ(choisi.count(), 0);
}

TEST_F(ExplorateurTest, LeDepartHorsDeLaRacineRevientALaRacine) {
  struct Cas {
    QString depart;
    QString attendu;
  };
  // Only folders inside the root are kept, a trailing slash dropped. Donnes2 begins with the same
  // text as the root, and racine + "/../Autre" leads outside it, yet both fall back to racine, as
  // do the root's parent, a missing folder and a file.
  const Cas cas[] = {
      {club, club},
      {racine + QStringLiteral("/Club/"), club},
      {{}, racine},
      {tmp.path() + QStringLiteral("/Autre"), racine},
      {tmp.path() + QStringLiteral("/Donnes2"), racine},
      {racine + QStringLiteral("/../Autre"), racine},
      {tmp.path(), racine},
      {racine + QStringLiteral("/Disparu"), racine},
      {racine + QStringLiteral("/a.pbn"), racine},
  };
  for (const Cas& c : cas) {
    // Ouvre is called again on the same widget for every case, and its results are read at once,
    // without waiting for the models.
    w.Ouvre(racine, c.depart);
    EXPECT_EQ(w.Dossier(), c.attendu) << c.depart.toStdString();
    EXPECT_EQ(Chemin(arbre->currentIndex()), c.attendu) << c.depart.toStdString();
    EXPECT_EQ(Chemin(Haut()), racine);
  }
}

TEST_F(ExplorateurTest, UneRacineAbsenteEstCreee) {
  const QString neuve = tmp.path() + QStringLiteral("/Nouveau/Donnes");
  // Its parent Nouveau is missing too, so the root must be created with its parents.
  OuvreEtAttend(neuve, {}, neuve);
  EXPECT_TRUE(QFileInfo(neuve).isDir());
  EXPECT_EQ(w.Racine(), neuve);
  EXPECT_EQ(w.Dossier(), neuve);
  ASSERT_EQ(filtre->rowCount(arbre->rootIndex()), 1);
  EXPECT_EQ(Chemin(Haut()), neuve);
  EXPECT_TRUE(Noms().isEmpty());
}

TEST_F(ExplorateurTest, LesFichiersCreesOuEffacesSuiventLaListe) {
  Montre();
  OuvreEtAttend(racine, {}, racine);
  // n.txt is written too, to show that files added later are filtered like the first ones.
  Cree(racine + QStringLiteral("/n.pbn"));
  Cree(racine + QStringLiteral("/n.txt"));
  EXPECT_TRUE(
      AttendNoms({QStringLiteral("a.pbn"), QStringLiteral("b.PBN"), QStringLiteral("n.pbn")}))
      << Noms().join(u' ').toStdString();
  ASSERT_TRUE(QFile::remove(racine + QStringLiteral("/a.pbn")));
  // A file removed from disk must leave the list without reopening the browser.
  EXPECT_TRUE(AttendNoms({QStringLiteral("b.PBN"), QStringLiteral("n.pbn")}))
      << Noms().join(u' ').toStdString();
}

TEST_F(ExplorateurTest, LesTextesSuiventLaLangue) {
  struct Cas {
    const char* langue;
    const char* memo;
    const char* annuler;
  };
  const Cas cas[] = {
      {"anglais", "Navigate by double click", "Cancel"},
      {"français", "Naviguez par double-clic", "Annuler"},
  };
  for (const Cas& c : cas) {
    LanguageTexts textes;
    // The texts are built from the language word and handed to FaitLangue, which must relabel the
    // memo and the cancel button.
    BuildLanguageTexts(textes, c.langue);
    w.FaitLangue(textes);
    EXPECT_EQ(Controle<QLabel>(&w, QStringLiteral("Memo2"))->text(), QString::fromUtf8(c.memo));
    EXPECT_EQ(Controle<QPushButton>(&w, QStringLiteral("Button5"))->text(),
              QString::fromUtf8(c.annuler));
  }
}

}  // namespace
}  // namespace karvelto
