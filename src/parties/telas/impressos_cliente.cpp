#include "parties/telas/impressos_cliente.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTime>

#include "parties/dados/impressos_cliente_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

QDate hojeDoHub() {
  const QDate d = QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}

QString moeda(double v) { return TFormProceda::TextoAgrupado(v, TFormProceda::DecimaisConfigurados(), 18); }

}  // namespace

TRelatorioCarne::TRelatorioCarne(EstiloCarne estilo, QWidget* parent) : TRelatorio(parent), m_estilo(estilo) {}

int TRelatorioCarne::PrepararPaginas(QPainter&) {
  const int linhas = Dados && Dados->Active() ? Dados->RecordCount() : 0;
  return std::max(1, (linhas + m_porPagina - 1) / m_porPagina);
}

void TRelatorioCarne::PintarFolha(QPainter& pintor, int pagina) {
  if (!Dados || !Dados->Active()) return;
  const QRect area = pintor.viewport();
  const double escala = area.width() / 794.0;  // report pixels of an A4 width
  pintor.save();
  pintor.scale(escala, escala);
  QFont fonte = pintor.font();
  fonte.setPointSizeF(8);
  pintor.setFont(fonte);
  const int altura = 260;
  for (int i = 0; i < m_porPagina; ++i) {
    const int linha = pagina * m_porPagina + i;
    if (linha >= Dados->RecordCount()) break;
    Dados->SetRecNo(linha + 1);
    const int topo = 20 + i * altura;
    for (int metade = 0; metade < 2; ++metade) {
      const QString s = QString::number(metade == 0 ? 1 : 3);
      if (Dados->FieldByName(QStringLiteral("doc") + s).AsString().isEmpty()) continue;
      const int esquerda = 20 + metade * 380;
      // The stub (slot 1/3) and the leaf (slot 2/4) of one title.
      QRect folha(esquerda, topo, 360, altura - 20);
      if (m_estilo != EstiloCarne::PadraoVarnel) pintor.drawRect(folha);
      int y = topo + 16;
      auto escrever = [&](const QString& rotulo, const QString& valor) {
        pintor.drawText(esquerda + 8, y, rotulo + valor);
        y += 18;
      };
      if (m_estilo != EstiloCarne::Configuravel) escrever(QString(), Empresa);
      escrever(QStringLiteral("Cliente: "), Dados->FieldByName(QStringLiteral("cli") + s).AsString());
      escrever(QStringLiteral("Endereço: "), Dados->FieldByName(QStringLiteral("end") + s).AsString());
      escrever(QStringLiteral("Documento: "), Dados->FieldByName(QStringLiteral("doc") + s).AsString());
      escrever(QStringLiteral("Emissão: "),
               Dados->FieldByName(QStringLiteral("emi") + s).AsDate().toString(QStringLiteral("dd/MM/yyyy")));
      escrever(QStringLiteral("Vencimento: "),
               Dados->FieldByName(QStringLiteral("ven") + s).AsDate().toString(QStringLiteral("dd/MM/yyyy")));
      escrever(QStringLiteral("Valor: "), moeda(Dados->FieldByName(QStringLiteral("val") + s).AsFloat()));
      if (!Dados->FieldByName(QStringLiteral("tot") + s).IsNull())
        escrever(QStringLiteral("Total da Venda: "), moeda(Dados->FieldByName(QStringLiteral("tot") + s).AsFloat()));
    }
  }
  pintor.restore();
}

bool SigaImprimeCarne(ContaClienteImpressao& conta, const QDate& emissao, const QString& prefixo, EstiloCarne estilo,
                      const QString& impressora, QWidget* foco) {
  TFormProceda& p = *FormProceda;
  TImpressosClienteDados dados(p.VarnelRede, p.VarnelLocal);
  std::vector<TituloConta> titulos;
  try {
    titulos = conta.Marcados > 0 ? dados.TitulosMarcados(conta.Fantasia)
                                 : (emissao.isValid() ? dados.TitulosCarne(conta.Fantasia, emissao, prefixo)
                                                      : std::vector<TituloConta>{});
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  if (titulos.empty()) {
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(", não existem Pagamentos em aberto com data de Emissão [") +
                        emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("] para emitir Carnê !!!"),
                    QStringLiteral("Atenção..."), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, foco);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString padrao = p.NomeImpressoraPadraoAtual();
  const bool outra = !impressora.trimmed().isEmpty() && impressora.trimmed().toUpper() != padrao;
  if (outra) {
    p.ListarImpressoras();
    p.SelecionarImpressora(impressora.trimmed());
  }
  bool ok = true;
  TConsulta folhas(&p.VarnelLocal, QStringLiteral("ImpCarne"));
  try {
    const QString endereco = conta.Endereco + QLatin1Char(' ') + conta.Bairro;
    dados.PreencherImpCarne(titulos, endereco);
    folhas.SetSQL(QStringLiteral("select * from impcarne order by recno"));
    folhas.Open();
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    if (outra) p.SelecionarImpressora(padrao);
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  TRelatorioCarne relatorio(estilo);
  relatorio.Dados = &folhas;
  relatorio.Empresa = p.NomeEmpresa.Text;
  QApplication::restoreOverrideCursor();
  try {
    // The pre-printed styles go straight to a printer chosen for them.
    PreImpressaoRelatorio(nullptr, &relatorio,
                          estilo != EstiloCarne::Configuravel && outra ? QStringLiteral("P") : QStringLiteral("V"));
  } catch (...) {
    ok = false;
  }
  if (conta.Marcados > 0) {
    try {
      dados.DesmarcarTitulos(conta.Fantasia);
      conta.Marcados = 0;
    } catch (const ErroBanco& e) {
      MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    }
  }
  if (outra) p.SelecionarImpressora(padrao);
  return ok;
}

bool ImprimirExtratoCliente(const ContaClienteImpressao& conta, const TaxasExtrato& taxas, QWidget* foco) {
  TFormProceda& p = *FormProceda;
  if (!conta.DebitosVisiveis) {
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", defina Primeiro o ") + conta.RotuloBusca +
                        QStringLiteral(" pressionando (Enter) sobre o nome !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Amarelo, 0, 0, foco);
    return false;
  }
  std::vector<TituloConta> titulos;
  try {
    titulos = TImpressosClienteDados(p.VarnelRede, p.VarnelLocal).TitulosEmAberto(conta.Fantasia);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  if (titulos.empty()) {
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", não existem débitos para este ") + conta.RotuloBusca +
                        QStringLiteral(" !!!"),
                    QStringLiteral("Atenção..."), QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, foco);
    return false;
  }
  CabecalhoExtrato c;
  c.Empresa = p.NomeEmpresa.Text;
  c.Endereco = p.EnderecoEmpresa1.Text;
  c.CodigoCliente = conta.Codigo;
  c.Cliente = conta.Fantasia;
  c.Decimais = TFormProceda::DecimaisConfigurados();
  c.LimiteCredito = TFormProceda::TextoAgrupado(conta.LimiteCredito, c.Decimais, 10);
  c.SaldoDisponivel = conta.SaldoDisponivel;
  c.Hoje = hojeDoHub();
  c.Hora = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
  const QStringList linhas = LinhasExtrato(c, titulos, taxas);
  TRAWPrinter& impressora = p.PrintDos;
  impressora.PrinterName.clear();
  bool ok = impressora.BeginDoc();
  for (const QString& l : linhas) ok = ok && impressora.WriteLn(l);
  ok = ok && impressora.EndDoc();
  if (!ok) {
    if (impressora.Estado() != 0) impressora.Abort();
    MostrarMensagem(p.ApelidoUsuario.Text + QStringLiteral(", não foi possível imprimir o extrato: ") +
                        impressora.UltimoErro() + QStringLiteral(" !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  }
  return ok;
}

bool RelMovimentoGeralAnalitico(const ContaClienteImpressao& conta, const QDate& inicio, const QDate& fim,
                                QWidget* foco) {
  TFormProceda& p = *FormProceda;
  if (!inicio.isValid() || !fim.isValid()) {
    MostrarMensagem(p.ApelidoUsuario.Text + (inicio.isValid() ? QStringLiteral(", a data do Fim está errada !!!")
                                                              : QStringLiteral(", a data de Início está errada !!!")),
                    QStringLiteral("Atenção"), QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, foco);
    return false;
  }
  const QString formato = QStringLiteral("dd/MM/yyyy");
  const QString subtitulo = QStringLiteral("(Cliente=") + conta.Fantasia + QStringLiteral(")(Venda)(O.S.)(Ped.Cli.)(Data>=") +
                            inicio.toString(formato) + QStringLiteral(")(Data<=") + fim.toString(formato) +
                            QLatin1Char(')');
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TotaisMovimentoCliente totais;
  TConsulta documentos(&p.Tmp, QStringLiteral("Sangria"));
  try {
    p.LimparTabela(QStringLiteral("sangria"), QStringLiteral("Tmp"));
    p.LimparTabela(QStringLiteral("moviment"), QStringLiteral("Tmp"));
    totais = PreencherMovimentoCliente(p.VarnelRede, p.Tmp, conta.Fantasia, inicio, fim);
    documentos.SetSQL(QStringLiteral("select * from sangria order by data,documento"));
    documentos.Open();
  } catch (const ErroBanco& e) {
    QApplication::restoreOverrideCursor();
    MostrarMensagem(e.Mensagem, QStringLiteral("Atenção"), QStringLiteral("OK"));
    return false;
  }
  QApplication::restoreOverrideCursor();
  const int d = TFormProceda::DecimaisConfigurados();
  auto n = [d](double v) { return TFormProceda::TextoAgrupado(v, d, 18); };
  TGenerico01& g = CriarGenerico01();
  g.Limpar();
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloPrincipal->setText(QStringLiteral("Histórico de Compras do Cliente"));
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloTerciario->setText(subtitulo + QStringLiteral("\nO.S. ") + n(totais.OrdensServico) +
                             QStringLiteral("  Vendas ") + n(totais.Vendas) + QStringLiteral("  Pedidos ") +
                             n(totais.Pedidos) + QStringLiteral("  Orçamentos ") + n(totais.OrcamentosDentais) +
                             QStringLiteral("  Tratamentos ") + n(totais.TratamentosDentais) +
                             QStringLiteral("  Devoluções ") + n(totais.Devolucoes));
  g.DefinirColuna(1, QStringLiteral("Documento"), 110, QStringLiteral("documento"));
  g.DefinirColuna(2, QStringLiteral("Data"), 70, QStringLiteral("data"), Qt::AlignHCenter);
  g.DefinirColuna(3, QStringLiteral("Vendedor"), 120, QStringLiteral("vendedor"));
  g.DefinirColuna(4, QStringLiteral("Cupom"), 60, QStringLiteral("cupomfiscal"));
  g.DefinirColuna(5, QStringLiteral("Acréscimo"), 70, QStringLiteral("acrescimo"), Qt::AlignRight);
  g.DefinirColuna(6, QStringLiteral("Descontos"), 70, QStringLiteral("descontos"), Qt::AlignRight);
  g.DefinirColuna(7, QStringLiteral("Total"), 80, QStringLiteral("total"), Qt::AlignRight);
  g.PrGenerico01->Dados = &documentos;
  PreImpressaoRelatorio(nullptr, g.PrGenerico01, QStringLiteral("V"));
  g.PrGenerico01->Dados = nullptr;
  return true;
}
