/*
 * Builds the layout of one sheet holding the same visit note twice and hands it to the base class
 * to be paged. PrepararPaginas writes fixed positions for labels and for names in square brackets,
 * and puts the form's values in Valores under the same names, so a field and its key must be
 * renamed together. The values are copied when PrepararPaginas runs; a caller must have filled the
 * members by then.
 */
#include "printing/vr_nota_servico.h"

#include "shared/proceda.h"

namespace {

// The call to CampoRelatorio passes neither height nor letter size, so both are set on its result.
// The default of 8 is also the layout's own size.
TCampoRelatorio campoNotaServicoVisita(TipoCampoRelatorio tipo, int left, int top, int width, int height,
                                       const QString& texto, double tamanho = 8, bool negrito = false) {
  TCampoRelatorio c = CampoRelatorio(tipo, left, top, width, texto, QString(), negrito);
  c.Height = height;
  c.Tamanho = tamanho;
  return c;
}

}  // namespace

TVrNotaServico::TVrNotaServico(QWidget* parent) : TRelatorioLayout(parent) {
  setObjectName(QStringLiteral("VrNotaServico"));
  TamanhoPapel = QPageSize(QSizeF(210, 297), QPageSize::Millimeter);
  setProperty("papelProprio", true);
  // Without FormProceda the text stays empty until a caller sets it.
  if (FormProceda) Data = FormProceda->DataHoraDisplay.Text;
}

int TVrNotaServico::PrepararPaginas(QPainter& pintor) {
  using C = TipoCampoRelatorio;
  // Starting from an empty layout lets the method run again without keeping settings or bands of
  // the run before.
  Layout = TLayoutRelatorio();
  Layout.Nome = QStringLiteral("PrNotaServico");
  Layout.MargemEsquerda = Layout.MargemTopo = Layout.MargemDireita = Layout.MargemInferior = 19;  // 5 mm
  Layout.Tamanho = 8;
  Valores = {{QStringLiteral("EmpresaVenda"), EmpresaVenda}, {QStringLiteral("QrNumero"), QrNumero},
             {QStringLiteral("QrCriador"), QrCriador},       {QStringLiteral("QrResponsavel"), QrResponsavel},
             {QStringLiteral("QrDataVisita"), QrDataVisita}, {QStringLiteral("QrFantasia"), QrFantasia},
             {QStringLiteral("QrContato"), QrContato},       {QStringLiteral("QrTelefone"), QrTelefone},
             {QStringLiteral("QrEndereco"), QrEndereco},     {QStringLiteral("QrProblema"), QrProblema},
             {QStringLiteral("QrSolucao"), QrSolucao},       {QStringLiteral("QrValor"), QrValor},
             {QStringLiteral("Data"), Data}};
  TBandaRelatorio banda;
  banda.Tipo = TipoBandaRelatorio::Titulo;
  banda.Nome = QStringLiteral("Cabecalho");
  // Twice the 504 of one copy. The lowest field of the note, at 476 and 16 high, ends at 996 in
  // the second copy.
  banda.Altura = 1008;
  const QString logo = ArquivoFigura(QStringLiteral("logo"), Imagem);
  // The same note twice: the second copy 504 pixels lower.
  for (int copia = 0; copia < 2; ++copia) {
    const int y = copia * 504;
    // The field comes by value, so the shift touches only what is stored. The positions below are
    // those of the first copy; a field at 134 is stored at 638 on the second round.
    auto add = [&banda, y](TCampoRelatorio c) {
      c.Top += y;
      banda.Campos.push_back(c);
    };
    // With no picture file the field is left out and its space stays blank; nothing else moves.
    if (!logo.isEmpty()) {
      TCampoRelatorio f = campoNotaServicoVisita(C::Imagem, 6, 4, 141, 67, QString());
      f.Imagem = logo;
      add(f);
    }
    TCampoRelatorio empresa = campoNotaServicoVisita(C::Memo, 154, 3, 402, 39, QStringLiteral("[EmpresaVenda]"), 12, true);
    empresa.Alinhamento = Qt::AlignHCenter;
    add(empresa);
    add(campoNotaServicoVisita(C::Rotulo, 154, 44, 50, 16, QStringLiteral("Emissão:")));
    add(campoNotaServicoVisita(C::Rotulo, 206, 44, 340, 16, QStringLiteral("[Data]")));
    add(campoNotaServicoVisita(C::Rotulo, 560, 4, 70, 18, copia == 0 ? QStringLiteral("Número:") : QStringLiteral("Numero:"),
                               10, true));
    add(campoNotaServicoVisita(C::Rotulo, 630, 4, 119, 18, QStringLiteral("[QrNumero]"), 10, true));
    add(campoNotaServicoVisita(C::Rotulo, 560, 27, 72, 16, QStringLiteral("Responsável:")));
    // The names cross over here: the label for the one responsible shows QrCriador, and
    // QrResponsavel goes beside Solucionador.
    add(campoNotaServicoVisita(C::Rotulo, 632, 27, 117, 16, QStringLiteral("[QrCriador]")));
    add(campoNotaServicoVisita(C::Rotulo, 560, 43, 72, 16, QStringLiteral("Solucionador:")));
    add(campoNotaServicoVisita(C::Rotulo, 632, 43, 117, 16, QStringLiteral("[QrResponsavel]")));
    add(campoNotaServicoVisita(C::Rotulo, 560, 59, 60, 16, QStringLiteral("Data Visita:")));
    add(campoNotaServicoVisita(C::Rotulo, 620, 59, 129, 16, QStringLiteral("[QrDataVisita]")));
    add(campoNotaServicoVisita(C::Rotulo, 6, 79, 38, 16, QStringLiteral("Nome:")));
    add(campoNotaServicoVisita(C::Rotulo, 45, 79, 346, 16, QStringLiteral("[QrFantasia]"), 8, true));
    add(campoNotaServicoVisita(C::Rotulo, 396, 79, 50, 16, QStringLiteral("Contato:")));
    add(campoNotaServicoVisita(C::Rotulo, 447, 79, 116, 16, QStringLiteral("[QrContato]")));
    add(campoNotaServicoVisita(C::Rotulo, 566, 79, 32, 16, QStringLiteral("Fone:")));
    add(campoNotaServicoVisita(C::Rotulo, 599, 79, 149, 16, QStringLiteral("[QrTelefone]")));
    add(campoNotaServicoVisita(C::Rotulo, 6, 94, 58, 16, QStringLiteral("Endereço:")));
    add(campoNotaServicoVisita(C::Rotulo, 64, 94, 684, 33, QStringLiteral("[QrEndereco]"), 7));
    // The address becomes a Memo after the fact. The band's last field is the one just added, so
    // this line must stay right behind that call.
    banda.Campos.back().Tipo = C::Memo;
    // The three blocks, their titles written down one letter a line.
    const auto vertical = [&add](const QString& titulo, int topo) {
      // The height is 14 per letter: SERV takes 56, from 134 to 190, and ends before the next
      // block at 200. Splitting on an empty string also yields an empty part at each end; without
      // SkipEmptyParts the title would open and close with a blank line.
      TCampoRelatorio t = campoNotaServicoVisita(C::Memo, 6, topo, 24, 14 * int(titulo.size()),
                                                 QStringList(titulo.split(QString(), Qt::SkipEmptyParts)).join(QLatin1Char('\n')), 9, true);
      t.Alinhamento = Qt::AlignHCenter;
      add(t);
    };
    vertical(QStringLiteral("SERV"), 134);
    add(campoNotaServicoVisita(C::Memo, 34, 134, 715, 58, QStringLiteral("[QrProblema]")));
    vertical(QStringLiteral("SOLUÇÃO"), 200);
    // Ends at 377, 7 above the next block; a taller box here means moving everything below it.
    add(campoNotaServicoVisita(C::Memo, 34, 200, 715, 177, QStringLiteral("[QrSolucao]")));
    vertical(QStringLiteral("CLIENTE"), 384);
    add(campoNotaServicoVisita(C::Rotulo, 36, 386, 710, 16,
                               QStringLiteral("A visita foi satisfatória S/N ?  (     )       Os objetivos desta visita "
                                              "foram atingidos S/N ? (     )       Boleto foi entregue S/N ?  (     )"),
                               9));
    add(campoNotaServicoVisita(C::Rotulo, 36, 408, 298, 16,
                               QStringLiteral("O Técnico demonstrou conhecer bem o serviço S/N ?  (      ) ")));
    add(campoNotaServicoVisita(C::Rotulo, 336, 408, 412, 16,
                               QStringLiteral("Técnico foi pontual S/N ?  (     ) Hora chegada: ____:____  Saída ____:____"),
                               9));
    add(campoNotaServicoVisita(C::Rotulo, 36, 432, 710, 16,
                               QStringLiteral("Observações: ______________________________________________________________"
                                              "____________________________________________")));
    add(campoNotaServicoVisita(C::Rotulo, 42, 476, 496, 16,
                               QStringLiteral("Ass Técnico : ____________________________        Ass Cliente:"
                                              "____________________________")));
    add(campoNotaServicoVisita(C::Rotulo, 546, 467, 106, 16, QStringLiteral("Total  a Pagar R$ :"), 9));
    TCampoRelatorio valor = campoNotaServicoVisita(C::Rotulo, 654, 467, 93, 16, QStringLiteral("[QrValor]"), 9, true);
    valor.Alinhamento = Qt::AlignRight;
    add(valor);
  }
  Layout.Bandas = {banda};
  return TRelatorioLayout::PrepararPaginas(pintor);
}
