#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QTextDocument;
class QTextEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace corv::help {

class TopicReading;

// The help window: the topic tree on the left, the topic's document on the right and the
// heading above the tree. Its topic files are read from `topicFolder`.
class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QString topicFolder, QWidget* parent = nullptr);
  ~HelpWindow() override;

  QLabel* Label1() const { return label1_; }
  QTreeWidget* TreeView1() const { return treeView1_; }
  QTextEdit* RichTextBox1() const { return richTextBox1_; }

  void Form_Load();
  void Form_Resize();
  void TreeView1_NodeClick(QTreeWidgetItem* node);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void AddTopicNodes();
  void SetOuterWidth(int twips);
  void PlaceOnScreen();
  void ShowTopicFile(const QString& path);
  void ShowPlainText(const QString& text);
  QTextDocument* NewDocument();
  void ShowDocument(QTextDocument* document);
  void ReadNextPart();
  void StopReading();
  double DotsPerInch() const;
  int Pixels(int twips) const;
  int Twips(int pixels) const;

  QString topicFolder_;
  QLabel* label1_ = nullptr;
  QTreeWidget* treeView1_ = nullptr;
  QTextEdit* richTextBox1_ = nullptr;
  // Placed when first shown and again when first on the screen (PlaceOnScreen).
  enum class Placement { NotYet, UntilExposed, Done };
  Placement placement_ = Placement::NotYet;

  // The topic being read into the document the view shows, a document of the window's own.
  std::unique_ptr<TopicReading> reading_;
  QTextDocument* shownDocument_ = nullptr;
  QTimer* readingTimer_ = nullptr;
};

}  // namespace corv::help
