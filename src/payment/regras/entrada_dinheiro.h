// Rules of the cash-in and opening-balance dialog: the greeting by the hour,
// the question of the opening balance, whether and how wide the receipt is
// printed, and its lines.
#pragma once

#include <QString>
#include <QStringList>

namespace RegrasEntradaDinheiro {

// "Bom Dia" 6 to 11, "Boa Tarde" 12 to 17, "Boa Noite" otherwise; `hora` is
// the first two characters of the time text.
QString Saudacao(const QString& hora);

// The opening question, after the operator's name.
QString PerguntaAbertura(const QString& saudacao, const QString& numeroCaixa);

// The receipt is printed for the register, Mirel and Ótica modules with the
// terminal option `imprimirnotaretiradacaixa`, and for Melvora with
// `imprimirnotaretiradamelvora`.
bool ImprimeComprovante(const QString& sistemaAtivo, bool opcaoCaixa, bool opcaoMelvora);
// 42 columns for Melvora on the "4200 Genérica" receipt printer, else 52.
int LarguraComprovante(const QString& sistemaAtivo, const QString& modeloPapel);

struct TComprovante {
  int Largura = 52;
  QString NomeEmpresa, Data, DataHora, Valor, Forma, Operador, Motivo;
};
// The receipt "Comprovante de Entrada", line by line.
QStringList LinhasComprovante(const TComprovante& c);

}  // namespace RegrasEntradaDinheiro
