// Text routines of the hub: trimming, cutting, case folding, accent removal,
// character filters, list searches and small markup helpers.
//
// Texts are single-byte Latin-1 in the database; here every character is a
// QChar whose code is the Latin-1 code. Case folding uses the routines' own
// tables, never the system locale. Positions in the comments count from 1.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The line break of the program's texts and files (CR LF).
inline const QString kNl = QStringLiteral("\r\n");

class QListWidget;
class QPlainTextEdit;

class RotinasTexto {
public:
  // --- trimming, cutting and joining --------------------------------------
  // Without leading and trailing blanks and control characters (codes <= 32).
  static QString TiraEspacos(const QString& texto);
  // The first occurrence of `velho` replaced by `novo`.
  static QString TrocarTexto(const QString& velho, const QString& novo, const QString& texto);
  static QString RepeteTexto(const QString& texto, int quantidade);
  // The last `quantidade` characters.
  static QString Direita(const QString& texto, int quantidade);
  // What lies after the first character of the first `inicio` and before the
  // first `fim`; empty when either is missing or the end comes first.
  static QString TextoEntre(const QString& texto, const QString& inicio, const QString& fim);
  // Up to the first blank; the trimmed text when it has none.
  static QString PrimeiraPalavra(const QString& texto);
  // The six characters after the first blank; empty when there is none.
  static QString TrechoAposEspaco(const QString& texto);
  static QString MesmoTexto(const QString& texto) { return texto; }
  // The decimal codes of the characters one after the other ("AB" -> "6566").
  static QString CodigosDosCaracteres(const QString& texto);

  // --- case and accents ---------------------------------------------------
  static QString TextoMaiusculo(const QString& texto);
  static QString TextoMinusculo(const QString& texto);
  // Names: "MARIA DA SILVA" -> "Maria da Silva".
  static QString PrimeiraMaiuscula(const QString& texto);
  static QString TirarAcento(const QString& texto);
  // A fixed-width device field: upper case, accents folded, other signs
  // blanked, cut or filled to `largura`.
  static QString CampoTextoFixo(const QString& texto, int largura, bool alinhadoEsquerda, QChar preenchimento);

  // --- character filters --------------------------------------------------
  // Only the digits (the whole text when it says "ISENTO"); a positive
  // `tamanho` pads with blanks on the right.
  static QString SoNumeros(const QString& texto, int tamanho = 0);
  static QString TiraNumeros(const QString& texto);
  // Without ' % ; " \ and `.
  static QString RetirarCaracteresSql(const QString& texto);
  static QString TiraSimbolos(const QString& texto);
  static QString AspasDuplas(const QString& texto);
  static QString AspasSimples(const QString& texto);

  // --- defaults -----------------------------------------------------------
  static QString TextoOuPadrao(const QString& texto, const QString& padrao);
  template <class T>
  static T* ObjetoOuPadrao(T* objeto, T* padrao) {
    return objeto ? objeto : padrao;
  }

  // --- lists, memos and check boxes (ASCII case-insensitive) ---------------
  // The index of the element equal to the text; the search stops at the first
  // empty element; -1 when not found.
  static int IndiceLista(const QString& texto, const QStringList& lista);
  // The index of the first item / line that contains the text; -1 when none.
  static int PosicaoNaLista(const QListWidget* lista, const QString& texto);
  static int PosicaoNoMemo(const QStringList& linhas, const QString& texto);
  static int PosicaoNoMemo(const QPlainTextEdit* memo, const QString& texto);
  // True when a line after the first that contains the text contains it too.
  static bool DuplicadoNoMemo(const QStringList& linhas, const QString& texto);
  static bool DuplicadoNoMemo(const QPlainTextEdit* memo, const QString& texto);
  // True when at least one item of a list of checkable items is checked.
  static bool AlgumMarcado(const QListWidget* lista);

  // The movement column of a report label ("cliente" -> "cliente",
  // "funcionário" -> "vendedor"); empty when unknown.
  QString CampoDoRotulo(const QString& rotulo) const;
  // The lines with their accented letters written as HTML entities (the hub's
  // ConverteAcentosHtml puts those of MemoApoio into its memo MemoDescricao).
  static QStringList AcentosHtml(const QStringList& linhas);

  // Report label in brackets and the column it stands for in parentheses.
  QStringList CampoConversao{
      QStringLiteral("[CLIENTE] (cliente)"),          QStringLiteral("[CUPOM] (cupomfiscal)"),
      QStringLiteral("[DATA] (data)"),                QStringLiteral("[DOCUMENTO] (numero)"),
      QStringLiteral("[FUNCIONÁRIO] (vendedor)"),     QStringLiteral("[N. FISCAL] (nf)"),
      QStringLiteral("[OBJETO] (placa)"),             QStringLiteral("[TOTAL] (total)"),
      QStringLiteral("[USUÁRIO] (operador)")};
  // An auxiliary memo that callers fill with lines.
  QStringList MemoApoio;
};

// --- plain routines of the routine layer -----------------------------------

// Every occurrence of `trecho` removed (repeatedly, until none is left), then
// trimmed as TiraEspacos does.
QString RetirarTexto(const QString& texto, const QString& trecho);
// Two texts as the server's case-blind collations compare them (-1, 0, 1):
// letters by their upper case, the shorter text padded with blanks, so that
// trailing blanks count for nothing. Exact for printable ASCII; an accented
// letter sorts by the server's own table, which this does not follow.
int CompararComoOServidor(const QString& a, const QString& b);
// Accents folded; every character that is not a blank, "@", ".", "-", "_",
// a digit or an ASCII letter becomes a blank; trimmed.
QString FiltrarCaracteres(const QString& texto);
// The text between the first "<tag>" and the first "</tag>"; empty when
// either is missing.
QString LerTagXml(const QString& texto, const QString& tag);

// The routine layer's shared text file (Latin-1, lines ending in CR LF): the
// tablet exchange assigns it, opens it for writing or reading and closes it.
class TArquivoTexto {
public:
  void Assign(const QString& caminho) {
    Close();
    m_arquivo.setFileName(caminho);
  }
  bool Rewrite();  // created empty for writing
  bool Reset();    // opened for reading
  void Close() { m_arquivo.close(); }
  bool Aberto() const { return m_arquivo.isOpen(); }
  bool Eof() const { return !m_arquivo.isOpen() || m_arquivo.atEnd(); }
  // One line; false when the file is not open for writing or writing fails.
  bool EscreverLinha(const QString& linha);
  // The next line without its end; empty at the end or when not open.
  QString LerLinha();

private:
  QFile m_arquivo;
};
extern TArquivoTexto ArquivoTexto;

// Writes "<tag>valor</tag>" as one line of the shared text file while it is
// open for writing; nothing is escaped.
void EscreverTagXml(const QString& tag, const QString& valor);
