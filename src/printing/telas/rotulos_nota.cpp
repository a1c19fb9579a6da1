/*
 * Ties labels on a note form to printed fields by object name. A field carries its label's name in
 * brackets rather than its text, and the texts travel separately in the layout's `Valores` map, so
 * a label must be a descendant of the report and keep its name for the two to meet.
 */
#include "printing/telas/rotulos_nota.h"

#include <QLabel>
#include <QPixmap>

TCampoRelatorio CampoRotuloNota(const QLabel* rotulo, int left, int top, int width, double tamanho, bool negrito,
                                Qt::Alignment alinhamento, const QString& fonte) {
  TCampoRelatorio c = CampoRelatorio(TipoCampoRelatorio::Rotulo, left, top, width,
                                     QLatin1Char('[') + rotulo->objectName() + QLatin1Char(']'), {}, negrito);
  // `isHidden` and not `isVisible`: labels on a form that was never shown are not visible, yet
  // print unless hidden explicitly.
  c.Visivel = !rotulo->isHidden();
  c.Tamanho = tamanho;
  c.Alinhamento = alinhamento;
  c.Fonte = fonte;
  return c;
}

QLabel* RotuloNota(QWidget* pai, const char* nome, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto), pai);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

void ValoresRotulosNota(TRelatorioLayout& relatorio) {
  // Emptied first, so a renamed or removed label leaves no old text behind.
  relatorio.Valores.clear();
  for (QLabel* l : relatorio.findChildren<QLabel*>()) relatorio.Valores.insert(l->objectName(), l->text());
}

void EmpresaRotulosNota(TRelatorioLayout& relatorio, TBandaRelatorio& banda, const QLabel* imagem,
                        const QLabel* empresa, const QLabel* dados, const QLabel* mensagem, int esquerda,
                        int largura) {
  const QString logo = relatorio.ArquivoFigura(QStringLiteral("logo.png"), imagem->pixmap());
  if (!logo.isEmpty()) {
    TCampoRelatorio figura = CampoRelatorio(TipoCampoRelatorio::Imagem, 6, 6, 89, {});
    figura.Height = 65;
    figura.Imagem = logo;
    banda.Campos.push_back(figura);
  }
  // The name fills 4 to 22 (top 4, height 18), exactly where the `dados` line begins.
  TCampoRelatorio nome = CampoRotuloNota(empresa, esquerda, 4, largura, 11, true, Qt::AlignHCenter);
  nome.Height = 18;
  banda.Campos.push_back(nome);
  banda.Campos.push_back(CampoRotuloNota(dados, esquerda, 22, largura, 8, false, Qt::AlignHCenter));
  banda.Campos.push_back(CampoRotuloNota(mensagem, esquerda, 40, largura, 8, false, Qt::AlignHCenter));
}
