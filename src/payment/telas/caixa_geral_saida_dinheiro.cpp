#include "payment/telas/caixa_geral_saida_dinheiro.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "payment/dados/saida_dinheiro_dados.h"
#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "platform/aplicacao.h"
#include "platform/impressora_sistema.h"
#include "shared/proceda.h"

namespace {

QString FalhaPortaSangria() {
  return AtalhosHub::apelido() + QStringLiteral(", Erro ao inicializar porta da impressora !!!");
}

}  // namespace

std::function<bool(const QString&, const QString&, const QString&)>& SangriaFiscal() {
  static std::function<bool(const QString&, const QString&, const QString&)> sangria;
  return sangria;
}

void LigarSangriaFiscal() {
  SangriaFiscal() = [](const QString& valor, const QString& forma, const QString& finalidade) {
    if (GrImpFiscal) return GrImpFiscal->Sangria(valor, forma, finalidade);
    MostrarMensagem(FalhaPortaSangria(), kAtencao, QStringLiteral("ERRO"));
    return false;
  };
}

TCaixaGeralSaidaDinheiro::TCaixaGeralSaidaDinheiro(QWidget* parent)
    : TDialogoMovimentoCaixa({"ValorRetirada", "FormaRetirada", "FinalidadeRetirada",
                              QStringLiteral("  Retirada de Caixa"), QString()},
                             parent) {
  setObjectName(QStringLiteral("CaixaGeralSaidaDinheiro"));
  setWindowTitle(QStringLiteral("Retirada de dinheiro do Caixa"));
  LbTitulo->setObjectName(QStringLiteral("LbRetirada"));
  MostrarModal = [this] { ExecutarModal(*this); };
}

void TCaixaGeralSaidaDinheiro::Executar() {
  EdCaixa->setText(AtalhosHub::hub().NumeroCaixa.Text);
  adjustSize();
  if (MostrarModal) MostrarModal();
}

bool TCaixaGeralSaidaDinheiro::BtSigaClick(QObject*) {
  TFormProceda& p = AtalhosHub::hub();
  const QString operador = AtalhosHub::apelido();
  const auto erro = [&](const QString& texto, QWidget* foco) {
    MostrarMensagem(operador + texto, kAtencao, QStringLiteral("ERRO"));
    focar(foco);
    return false;
  };
  double valor = RotinasNumero::TextoParaValor(ValorRetirada->text());
  if (valor < 0) return erro(QStringLiteral(", valor não pode ser menor que zero !!!"), ValorRetirada);
  ValorRetirada->setText(RotinasNumero::TextoAgrupado(valor, 2, 15));
  valor = RotinasNumero::TextoParaValor(ValorRetirada->text());
  const QString forma = FormaRetirada->text();
  const QString finalidade = FinalidadeRetirada->text();
  if (RotinasValidacao::ValidarCaracteres(finalidade, QStringLiteral("'"))) {
    focar(FinalidadeRetirada);
    return false;
  }
  if (forma.trimmed().isEmpty())
    return erro(QStringLiteral(", você deve especificar qual a Forma de Pagamento da Retirada."), FormaRetirada);
  if (finalidade.trimmed().isEmpty())
    return erro(QStringLiteral(", você deve especificar qual a finalidade da Retirada."), FinalidadeRetirada);

  const QDate data = RotinasData::TextoParaData(p.DataDisplay.Text);
  const QString caixa = EdCaixa->text();
  double saldo = 0;
  try {
    const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
    saldo = RegrasSaidaDinheiro::SaldoDaForma(
        LerGavetaOperador(p.VarnelRede, multi ? p.EmpresaPadrao.Text : QString(), data, p.ApelidoUsuario.Text, caixa),
        forma);
  } catch (const ErroBanco& e) {
    p.RegistrarEvento(QStringLiteral("Retirada de Caixa"), e.Mensagem);
    return erro(QStringLiteral(", não foi possível ler o saldo do caixa, nada foi retirado, tente novamente !!!"),
                ValorRetirada);
  }
  if (valor <= 0) {
    reject();
    return false;
  }
  if (!p.EhConfigLocal(QStringLiteral("mostravalorretirada")) && RegrasSaidaDinheiro::AcimaDoSaldo(valor, saldo))
    return erro(QStringLiteral(", o valor solicitado é maior que o contido no ") + QStringLiteral("Caixa [") + caixa +
                    QLatin1Char(' ') + operador + QStringLiteral("] que é de [") +
                    RotinasNumero::TextoAgrupado(saldo, RotinasNumero::DecimaisConfigurados(), 15) +
                    QLatin1Char(']'),
                ValorRetirada);
  if (MostrarMensagem(operador + QStringLiteral(", confirma retira de (") + ValorRetirada->text() +
                          QStringLiteral(") finalidade (") + finalidade + QStringLiteral(") ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    return false;

  if (p.EhConfigLocal(QStringLiteral("imprimirnotaretiradacaixa"))) {
    RegrasSaidaDinheiro::TComprovante c;
    c.NomeEmpresa = p.NomeEmpresa.Text;
    c.Data = p.DataDisplay.Text;
    c.DataHora = p.DataHoraDisplay.Text;
    c.Valor = ValorRetirada->text();
    c.Caixa = caixa;
    c.Forma = forma;
    c.Operador = p.ApelidoUsuario.Text;
    c.Motivo = finalidade;
    p.MemoApoio = RegrasSaidaDinheiro::LinhasComprovante(c);
    // The receipt goes raw to the receipt printer.
    ImprimirTermica(QString());
  }
  ValorRetirada->setText(RotinasNumero::TextoAgrupado(valor, 2, 15));

  // The fiscal printer cannot undo: it takes the withdrawal before any row.
  const bool fiscal = !ImpressoraFiscal.isEmpty();
  if (fiscal) {
    auto& sangria = SangriaFiscal();
    if (!sangria) {
      MostrarMensagem(FalhaPortaSangria(), kAtencao, QStringLiteral("ERRO"));
      return false;
    }
    if (!sangria(ValorRetirada->text(), forma, finalidade)) return false;
  }

  TLinhaCaixa linha;
  linha.NumeroCaixa = caixa;
  linha.DataEmissao = data;
  linha.Empresa = p.EmpresaPadrao.Text;
  linha.Cliente = CodigoCaixa::ClienteMovimento;
  linha.Documento = RegrasCaixa::EtiquetaMovimento(Relogio(), int(QRandomGenerator::global()->bounded(99999)));
  linha.Valor = -valor;
  linha.Operador = p.ApelidoUsuario.Text;
  linha.DataHoraEmissao = RotinasData::TextoParaDataHora(p.DataHoraDisplay.Text);
  linha.FormaPagamento = RegrasSaidaDinheiro::CodigoRetirada(finalidade);
  linha.Vendedor = forma;
  std::optional<TTitulosSangria> titulos;
  if (RegrasSaidaDinheiro::EhSangria(finalidade)) {
    TTitulosSangria s;
    s.Empresa = p.EmpresaPadrao.Text;
    s.Data = data;
    s.DataHora = linha.DataHoraEmissao;
    s.Valor = valor;
    s.Forma = forma;
    s.Historico = RegrasSaidaDinheiro::HistoricoSangria(caixa, p.ApelidoUsuario.Text, p.DataHoraDisplay.Text);
    s.ContaVendas = VendaContaCliente;
    s.ContaSangria = p.ValorSqlSeguro(QStringLiteral("select contasangria from configgrl limit 0,1"), &p.VarnelCaptura);
    s.Operador = RegrasSaidaDinheiro::OperadorTitulo(p.ApelidoUsuario.Text, p.NumeroCaixa.Text);
    titulos = s;
  }
  TDocumentosSangria docs;
  bool gravou = false;
  // A failed statement was logged with its statement; a counter that could
  // not be read was told already.
  try {
    docs = GravarRetirada(linha, titulos);
    gravou = true;
  } catch (const ErroBanco&) {
  } catch (const EAbort&) {
  }
  if (!gravou) {
    if (fiscal) {
      p.RegistrarEvento(QStringLiteral("SANGRIA"),
                    QStringLiteral("Retirada registrada na impressora fiscal e não gravada no caixa: Caixa = ") +
                        caixa + QStringLiteral(" Operadora=") + operador + QStringLiteral(" Valor = ") +
                        ValorRetirada->text() + QStringLiteral(" Finalidade = ") + finalidade);
      MostrarMensagem(operador + QStringLiteral(", a retirada foi registrada na impressora fiscal mas não foi possível "
                                                "gravá-la no caixa, lance a retirada novamente sem a impressora "
                                                "fiscal ou avise o supervisor !!!"),
                      kAtencao, QStringLiteral("ERRO"));
    } else {
      MostrarMensagem(operador + QStringLiteral(", não foi possível gravar a retirada no caixa, nada foi lançado, "
                                                "tente novamente !!!"),
                      kAtencao, QStringLiteral("ERRO"));
    }
    return false;
  }
  if (titulos) {
    MostrarMensagem(operador + QStringLiteral(", Sangria Efetivada, Doc Financeiro Saída = ") + docs.Saida +
                        QStringLiteral(" Doc Entrada = ") + docs.Entrada,
                    QStringLiteral("Atençaão"), QStringLiteral("OK"));
    p.RegistrarEvento(QStringLiteral("SANGRIA"),
                  QStringLiteral("Sangria Caixa = ") + caixa + QStringLiteral(" Operadora=") + operador +
                      QStringLiteral(" Valor = ") +
                      RotinasNumero::TextoAgrupado(valor, RotinasNumero::DecimaisConfigurados(), 15) +
                      QLatin1Char(' ') + QStringLiteral("Doc Saída = ") + docs.Saida +
                      QStringLiteral(" Doc Entrada = ") + docs.Entrada);
  }
  accept();
  return true;
}
