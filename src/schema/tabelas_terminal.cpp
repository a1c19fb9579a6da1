// Terminal tables of the local database: the header of the sale being keyed
// at this terminal, the product list of a stock count adjustment, the branch
// companies chosen for receiving data, and two settings declarations that
// only an explicit call runs; and, on the network database, the exchange
// packages merged so far.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include "shared/proceda.h"

namespace {

// 57 columns, in declared order.
const ColunaDeclarada kCfBalcao[] = {
    {"Recno", "Int", ""},
    {"Cliente", "varchar", "60"},
    {"Vendedor", "varchar", "40"},
    {"Pagamento1", "double", "16,4"},
    {"Pagamento2", "double", "16,4"},
    {"Pagamento3", "double", "16,4"},
    {"Pagamento4", "double", "16,4"},
    {"Pagamento5", "double", "16,4"},
    {"Pagamento6", "double", "16,4"},
    {"Pagamento7", "double", "16,4"},
    {"Pagamento8", "double", "16,4"},
    {"Pagamento9", "double", "16,4"},
    {"Pagamento10", "double", "16,4"},
    {"Pagamento11", "double", "16,4"},
    {"Pagamento12", "double", "16,4"},
    {"Forma2", "varchar", "30"},
    {"Forma3", "varchar", "30"},
    {"Forma4", "varchar", "30"},
    {"Forma5", "varchar", "30"},
    {"Forma6", "varchar", "30"},
    {"Forma7", "varchar", "30"},
    {"Forma8", "varchar", "30"},
    {"Forma9", "varchar", "30"},
    {"Forma10", "varchar", "30"},
    {"Forma11", "varchar", "30"},
    {"Forma12", "varchar", "30"},
    {"Data2", "date", ""},
    {"Data3", "date", ""},
    {"Data4", "date", ""},
    {"Q2", "int", ""},
    {"Q3", "int", ""},
    {"Q4", "int", ""},
    {"Banco", "varchar", "15"},
    {"Agencia", "varchar", "15"},
    {"NumeroCheque", "int", ""},
    {"NumeroCartao", "varchar", "30"},
    {"DescontoTotal", "double", "16,4"},
    {"Observacoes", "varchar", "80"},
    {"Desconto", "double", "16,4"},
    {"TipoVenda", "varchar", "20"},
    {"Total", "double", "16,4"},
    {"Numero", "varchar", "20"},
    {"P1", "int", ""},
    {"P2", "int", ""},
    {"P3", "int", ""},
    {"P4", "int", ""},
    {"P5", "int", ""},
    {"P6", "int", ""},
    {"P7", "int", ""},
    {"P8", "int", ""},
    {"P9", "int", ""},
    {"P10", "int", ""},
    {"CPF", "varchar", "14"},
    {"obs", "text", ""},
    // The sale being closed: its coupon number, "S" once the coupon closed,
    // and what its recording needs should it be cut off.
    {"Coo", "varchar", "9"},
    {"CupomFechado", "varchar", "1"},
    {"Fechamento", "text", ""},
};

// 10 columns, in declared order.
const ColunaDeclarada kAjuste[] = {
    {"Recno", "int", ""},
    {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "80"},
    {"CodigoFornecedor", "varchar", "22"},
    {"SaldoDesejado", "double", "16,4"},
    {"SaldoAtual", "double", "16,4"},
    {"SaldoDiferenca", "double", "16,4"},
    {"Unidade", "varchar", "3"},
    {"Empresa", "varchar", "15"},
    {"Valor", "double", "16,4"},
};

// 2 columns, in declared order.
const ColunaDeclarada kEmpresaFtp[] = {
    {"Recno", "Int", ""},
    {"Descricao", "varchar", "15"},
};

// A package merged (a branch's, the head office's or a local capture's),
// keyed by its id: a package is merged once.
const ColunaDeclarada kPacoteRecebido[] = {
    {"Pacote", "varchar", "120"},
    {"Remetente", "varchar", "25"},
    {"Modo", "varchar", "25"},
    {"Inicio", "varchar", "10"},
    {"Fim", "varchar", "10"},
    {"Recebido", "datetime", ""},
};

// 13 columns, in declared order.
const ColunaDeclarada kConfigVb[] = {
    {"PagamentoMulta", "double", "16,4"},
    {"PagamentoJuros", "double", "16,4"},
    {"CaixaVendedor", "varchar", "40"},
    {"CaixaVia", "int", ""},
    {"PagamentoExcessao", "varchar", "20"},
    {"Obs01", "varchar", "48"},
    {"Obs02", "varchar", "48"},
    {"Obs03", "varchar", "48"},
    {"EmpresaLocal", "varchar", "15"},
    {"PrecoRevenda", "char", "1"},
    {"PrecoPromocaoRevenda", "char", "1"},
    {"ExibirFornecedor", "char", "1"},
    {"PagamentoDevolucao", "char", "1"},
};

// 9 columns, in declared order.
const ColunaDeclarada kVersaoXTmp[] = {
    {"Recno", "Int", ""},
    {"Modulo", "varchar", "50"},
    {"versao", "varchar", "5"},
    {"versaocompleta", "varchar", "15"},
    {"NomeResumido", "varchar", "15"},
    {"DataPrimeiraVersao", "date", ""},
    {"DataVersaoAtual", "datetime", ""},
    {"link", "varchar", "100"},
    {"exibir", "varchar", "1"},
};

}  // namespace

void TGenericoDb::declararTerminal() {
  Declarar(QStringLiteral("loc\\cfbalcao"), &TGenericoDb::CriaLocCfBalcao);
  Declarar(QStringLiteral("loc\\ajuste"), &TGenericoDb::CriaLocAjuste);
  Declarar(QStringLiteral("loc\\empresaftp"), &TGenericoDb::CriaLocEmpresaFtp);
  Declarar(QStringLiteral("pacoterecebido"), &TGenericoDb::CriaPacoteRecebido);
}

void TGenericoDb::CriaLocCfBalcao(QObject*) { DeclararTabela(kLocal, QStringLiteral("cfbalcao"), kCfBalcao); }

void TGenericoDb::CriaLocAjuste(QObject*) {
  DeclararTabela(kLocal, QStringLiteral("ajuste"), kAjuste);
  FormProceda->CriarIndice(kLocal, QStringLiteral("ajuste"), QStringLiteral("Codigo"), QStringLiteral("codigo"));
}

void TGenericoDb::CriaLocEmpresaFtp(QObject*) { DeclararTabela(kLocal, QStringLiteral("empresaftp"), kEmpresaFtp); }

void TGenericoDb::CriaPacoteRecebido(QObject*) {
  DeclararTabela(kRede, QStringLiteral("pacoterecebido"), kPacoteRecebido);
  FormProceda->CriarIndice(kRede, QStringLiteral("pacoterecebido"), QStringLiteral("Pacote"), QStringLiteral("Primary"));
}

// Neither class word names a database of the structure engine, so both
// tables go to the local database.
void TGenericoDb::CriaConfigVb(QObject*) { DeclararTabela(QStringLiteral("Arq"), QStringLiteral("configvb"), kConfigVb); }

void TGenericoDb::criaversaoxtmp(QObject*) {
  DeclararTabela(QStringLiteral("VarnelRede"), QStringLiteral("versaoxtmp"), kVersaoXTmp);
}
