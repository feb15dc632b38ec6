<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>session::TF_Erro</name>
    <message><source>Mensagem</source><translation>Mensaje</translation></message>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>Copiar informações técnicas</source><translation>Copiar información técnica</translation></message>
    <message><source>Fechar</source><translation>Cerrar</translation></message>
</context>
<context>
    <name>inventory::TF_Inventario</name>
    <message><source>Inventário</source><translation>Inventario</translation></message>
    <message><source>Empresa</source><translation>Empresa</translation></message>
    <message><source>Situação</source><translation>Situación</translation></message>
    <message><source>Pendente</source><translation>Pendiente</translation></message>
    <message><source>Iniciado</source><translation>Iniciado</translation></message>
    <message><source>Finalizado</source><translation>Finalizado</translation></message>
    <message><source>Código</source><translation>Código</translation></message>
    <message><source>Data</source><translation>Fecha</translation></message>
    <message><source>Almoxarifado</source><translation>Almacén</translation></message>
    <message><source>Tipo</source><translation>Tipo</translation></message>
    <message><source>Operação</source><translation>Operación</translation></message>
    <message><source>Data Base</source><translation>Fecha Base</translation></message>
</context>
<context>
    <name>framework::DBEdit</name>
    <message><source>&quot;%1&quot; não é um valor válido.</source><translation>&quot;%1&quot; no es un valor válido.</translation></message>
</context>
<context>
    <name>framework::TF_DetailGrid5</name>
    <message><source>Deseja excluir registro?</source><translation>Desea borrar el registro?</translation></message>
    <message><source>Dados alterados. Deseja gravar o registro?</source><translation>Desea gravar el registro?</translation></message>
    <message><source>&amp;Novo</source><translation>&amp;Nuevo</translation></message>
    <message><source>&amp;Grava</source><translation>&amp;Graba</translation></message>
    <message><source>&amp;Sair</source><translation>&amp;Salir</translation></message>
    <message><source>Fechar a janela</source><translation>Cerrar la ventana</translation></message>
    <message><source>Gravar e fechar a tela</source><translation>Grabar y cerrar la pantalla</translation></message>
    <message><source>Gravar e inserir um registro</source><translation>Grabar e insertar un registro</translation></message>
    <message><source>F_DetailGrid5</source><translation>F_DetailGrid5</translation></message>
    <message><source>&amp;Adiciona</source><translation>&amp;Agrega</translation></message>
    <message><source>&amp;Modifica</source><translation>&amp;Modifica</translation></message>
    <message><source>&amp;Exclui</source><translation>&amp;Borra</translation></message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message><source>Listagem </source><translation>Listado </translation></message>
    <message><source>&amp;Novo</source><translation>&amp;Nuevo</translation></message>
    <message><source>&amp;Altera</source><translation>&amp;Modifica</translation></message>
    <message><source>&amp;Exclui</source><translation>&amp;Borra</translation></message>
    <message><source>&amp;Localiza</source><translation>&amp;Localiza</translation></message>
    <message><source>&amp;Filtro</source><translation>&amp;Filtro</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Imprime</translation></message>
    <message><source>&amp;Sair</source><translation>&amp;Salir</translation></message>
    <message><source>EntryGrid5</source><translation>EntryGrid5</translation></message>
    <message><source>Cria um novo registro</source><translation>Crea un nuevo registro</translation></message>
    <message><source>Altera o registro corrente</source><translation>Modifica el registro actual</translation></message>
    <message><source>Exclui o registro corrente</source><translation>Borra el registro actual</translation></message>
    <message><source>Localiza um registro</source><translation>Localiza un registro</translation></message>
    <message><source>&amp;Pesquisa</source><translation>B&amp;usca</translation></message>
    <message><source>Filtra os dados</source><translation>Filtra los datos</translation></message>
    <message><source>Imprime relatório de conferência</source><translation>Imprime el informe de verificación</translation></message>
    <message><source>Fechar a janela</source><translation>Cerrar la ventana</translation></message>
</context>
<context>
    <name>framework::TF_Single_Form5</name>
    <message><source>&amp;Sair</source><translation>&amp;Salir</translation></message>
    <message><source>Fechar a tela</source><translation>Cerrar la pantalla</translation></message>
</context>
<context>
    <name>inventory::TF_InventarioDetalheIncluirEndereco</name>
    <message><source>Incluir Endereços no Inventário</source><translation>Incluir Direcciones en el Inventario</translation></message>
    <message><source>&amp;Confirmar</source><translation>&amp;Confirmar</translation></message>
    <message><source>Confirmar e fechar a tela</source><translation>Confirmar y cerrar la pantalla</translation></message>
    <message><source>Câmara</source><translation>Cámara</translation></message>
    <message><source>Rua</source><translation>Calle</translation></message>
    <message><source>Coluna</source><translation>Columna</translation></message>
    <message><source>Nível</source><translation>Nivel</translation></message>
    <message><source>Apto</source><translation>Apto</translation></message>
    <message><source>Câmara inválida ou não cadastrada.</source><translation>Cámara inválida o no registrada.</translation></message>
    <message><source>Atenção! Para confirmar a operação é necessário pelo menos a Câmara ser informada!</source><translation>¡Atención! ¡Para confirmar la operación es necesario informar por lo menos la Cámara!</translation></message>
</context>
<context>
    <name>inventory::TF_InventarioDetalhe</name>
    <message><source>Detalhes do Inventário</source><translation>Detalles del Inventario</translation></message>
    <message><source>&amp;Imprimir</source><translation>&amp;Imprimir</translation></message>
    <message><source>Imprimir a Contagem</source><translation>Imprimir el Conteo</translation></message>
    <message><source>O relatório da contagem não está disponível nesta versão.</source><translation>El informe del conteo no está disponible en esta versión.</translation></message>
    <message><source>Código</source><translation>Código</translation></message>
    <message><source>Almoxarifado</source><translation>Almacén</translation></message>
    <message><source>Data</source><translation>Fecha</translation></message>
    <message><source>Início</source><translation>Inicio</translation></message>
    <message><source>Fim</source><translation>Fin</translation></message>
    <message><source>Data Base Estoque</source><translation>Fecha Base del Stock</translation></message>
    <message><source>Custo Medio</source><translation>Costo Promedio</translation></message>
    <message><source>Operação</source><translation>Operación</translation></message>
    <message><source>Motivo</source><translation>Motivo</translation></message>
    <message><source>Situação Contagem</source><translation>Estado del Conteo</translation></message>
    <message><source>Tabela Custo</source><translation>Tabla de Costos</translation></message>
    <message><source>Custo Medio Anterior</source><translation>Costo Promedio Anterior</translation></message>
    <message><source>Incluir Item</source><translation>Incluir Ítem</translation></message>
    <message><source>Alterar Item</source><translation>Modificar Ítem</translation></message>
    <message><source>Excluir Item</source><translation>Eliminar Ítem</translation></message>
    <message><source>Iniciar/Desativa Contagem de Produtos do Inventário</source><translation>Iniciar/Desactivar Conteo de Productos del Inventario</translation></message>
    <message><source>Finalizar Contagem de Produtos do Inventário</source><translation>Finalizar Conteo de Productos del Inventario</translation></message>
    <message><source>Desfaz a finalização da Contagem de Produtos do Inventário.</source><translation>Deshace la finalización del Conteo de Productos del Inventario.</translation></message>
    <message><source>Visualizar Fechamento</source><translation>Ver Cierre</translation></message>
    <message><source>Incluir</source><translation>Incluir</translation></message>
    <message><source>Alterar</source><translation>Modificar</translation></message>
    <message><source>Excluir</source><translation>Eliminar</translation></message>
    <message><source>Incluir Vários</source><translation>Incluir Varios</translation></message>
    <message><source>Iniciar/Desativar</source><translation>Iniciar/Desactivar</translation></message>
    <message><source>Finalizar</source><translation>Finalizar</translation></message>
    <message><source>Desfazer</source><translation>Deshacer</translation></message>
    <message><source>Fechamento</source><translation>Cierre</translation></message>
    <message><source>Incluir todos os produtos do Almoxarifado neste inventário</source><translation>Incluir todos los productos del Almacén en este inventario</translation></message>
    <message><source>Incluir vários Endereços</source><translation>Incluir varias Direcciones</translation></message>
    <message><source>Almoxarifado não cadastrado ou inativo no Sistema!</source><translation>¡Almacén no registrado o inactivo en el Sistema!</translation></message>
    <message><source>Operação não cadastrada no Sistema!</source><translation>¡Operación no registrada en el Sistema!</translation></message>
    <message><source>Motivo Inventário não cadastrado no Sistema!</source><translation>¡Motivo de Inventario no registrado en el Sistema!</translation></message>
    <message><source>Não existe nenhum registro para ser excluído!</source><translation>¡No existe ningún registro para eliminar!</translation></message>
    <message><source>Não existem endereço lançados para inciar a Contagem!</source><translation>¡No hay direcciones registradas para iniciar el Conteo!</translation></message>
    <message><source>Não existem produtos lançados para inciar a Contagem!</source><translation>¡No hay productos registrados para iniciar el Conteo!</translation></message>
    <message><source>Cadastre os itens do inventário primeiro!</source><translation>¡Registre primero los ítems del inventario!</translation></message>
    <message><source>Endereços</source><translation>Direcciones</translation></message>
    <message><source>Produtos</source><translation>Productos</translation></message>
    <message><source>Deseja desativar a contagem de </source><translation>¿Desea desactivar el conteo de </translation></message>
    <message><source>Não é possível desativar inventário. Existem leituras realizadas.</source><translation>No es posible desactivar el inventario. Existen lecturas realizadas.</translation></message>
    <message><source>Atenção! Não é possível iniciar o inventário antes da Data Base do Estoque </source><translation>¡Atención! No es posible iniciar el inventario antes de la Fecha Base del Stock </translation></message>
    <message><source>Deseja iniciar a contagem de </source><translation>¿Desea iniciar el conteo de </translation></message>
    <message><source>Obs: </source><translation>Obs.: </translation></message>
    <message><source>Não será possível incluir/alterar/excluir </source><translation>No será posible incluir/modificar/eliminar </translation></message>
    <message><source>endereços</source><translation>direcciones</translation></message>
    <message><source>produtos</source><translation>productos</translation></message>
    <message><source> listados na grade após iniciar o processo</source><translation> que figuran en la grilla después de iniciar el proceso</translation></message>
    <message><source>Processo de inventário ativado!</source><translation>¡Proceso de inventario activado!</translation></message>
    <message><source>Este processo poderá demorar alguns minutos ...</source><translation>Este proceso podrá demorar algunos minutos ...</translation></message>
    <message><source>Enviando o inventário ao WebHooks ...</source><translation>Enviando el inventario a WebHooks ...</translation></message>
    <message><source>Erro ao comunicar com o WebHooks </source><translation>Error al comunicarse con WebHooks </translation></message>
    <message><source>Integrando com o ERP ...</source><translation>Integrando con el ERP ...</translation></message>
    <message><source>O fechamento de inventários com leituras de código de barras não está disponível nesta versão.</source><translation>El cierre de inventarios con lecturas de código de barras no está disponible en esta versión.</translation></message>
    <message><source>Não foi executada nenhuma leitura de etiqueta. Deseja prosseguir?</source><translation>No se realizó ninguna lectura de etiqueta. ¿Desea continuar?</translation></message>
    <message><source>Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que </source><translation>¡Atención! No es posible finalizar el Inventario porque la Fecha Base del Stock es mayor que </translation></message>
    <message><source>O fechamento da contagem por endereço, por pallet ou de um inventário finalizado não está disponível nesta versão.</source><translation>El cierre del conteo por dirección, por pallet o de un inventario finalizado no está disponible en esta versión.</translation></message>
    <message><source>Deseja finalizar a contagem de Produtos?</source><translation>¿Desea finalizar el conteo de Productos?</translation></message>
    <message><source>O estoque será ajustado de acordo com as etiquetas lidas</source><translation>El stock se ajustará de acuerdo con las etiquetas leídas</translation></message>
    <message><source>Gravando o inventário ...</source><translation>Grabando el inventario ...</translation></message>
    <message><source>Ajustando o estoque ...</source><translation>Ajustando el stock ...</translation></message>
    <message><source>Finalizado com sucesso o processo de Contagem de estoque para este Inventário!</source><translation>¡Proceso de Conteo de stock finalizado con éxito para este Inventario!</translation></message>
    <message><source>Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado</source><translation>No es posible deshacer la operación. Existen inventarios posteriores en este almacén</translation></message>
    <message><source>Deseja desfazer a finalização da contagem de Produtos?</source><translation>¿Desea deshacer la finalización del conteo de Productos?</translation></message>
    <message><source>Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes</source><translation>Los movimientos de stock serán eliminados y el saldo volverá al valor anterior</translation></message>
    <message><source>Excluindo os lançamentos de estoque ...</source><translation>Eliminando los movimientos de stock ...</translation></message>
    <message><source>Bloqueando as etiquetas dos endereços ...</source><translation>Bloqueando las etiquetas de las direcciones ...</translation></message>
    <message><source>Desfeito com sucesso o processo de Finalização de Contagem de estoque para este Inventário!</source><translation>¡Proceso de Finalización del Conteo de stock deshecho con éxito para este Inventario!</translation></message>
</context>
<context>
    <name>inventory::InventoryStateChanged</name>
    <message><source>Este inventário foi alterado em outra estação depois de aberto aqui. Nada foi gravado; confira a situação atual antes de repetir a operação.</source><translation>Este inventario fue modificado en otra estación después de abrirse aquí. No se grabó nada; verifique la situación actual antes de repetir la operación.</translation></message>
</context>
<context>
    <name>inventory::HeaderRules</name>
    <message><source>Não é possível incluir um novo registro. Existem inventários pendentes</source><translation>No es posible incluir un nuevo registro. Existen inventarios pendientes</translation></message>
    <message><source>Atenção! A Data Base do Estoque não pode ser menor que </source><translation>¡Atención! La Fecha Base del Stock no puede ser menor que </translation></message>
    <message><source> ou maior que </source><translation> o mayor que </translation></message>
    <message><source>. Por favor, verifique.</source><translation>. Por favor, verifique.</translation></message>
    <message><source>Atenção! Motivo do Inventário não cadastrado para essa Operação ou não ativo no Sistema! </source><translation>¡Atención! ¡Motivo del Inventario no registrado para esta Operación o no activo en el Sistema! </translation></message>
    <message><source>Atenção! É Necessário informar a Operação para inventário! </source><translation>¡Atención! ¡Es necesario informar la Operación del inventario! </translation></message>
    <message><source>Operação não cadastrada no Sistema!</source><translation>¡Operación no registrada en el Sistema!</translation></message>
    <message><source>Atenção! É necessário parametrizar o Setor e Motivo Bloqueio nesta Operação de Inventário!</source><translation>¡Atención! ¡Es necesario parametrizar el Sector y el Motivo de Bloqueo en esta Operación de Inventario!</translation></message>
    <message><source>Atenção! É Necessário informar o motivo de inventário! </source><translation>¡Atención! ¡Es necesario informar el motivo del inventario! </translation></message>
    <message><source>Atenção! Somente inventários pendentes podem ser excluídos. Este inventário já foi iniciado ou finalizado.</source><translation>¡Atención! Solo se pueden eliminar inventarios pendientes. Este inventario ya fue iniciado o finalizado.</translation></message>
</context>
<context>
    <name>inventory::ProductItems</name>
    <message><source>Código</source><translation>Código</translation></message>
    <message><source>Descrição</source><translation>Descripción</translation></message>
    <message><source>Informe o produto para poder gravar o item !</source><translation>¡Informe el producto para poder grabar el ítem !</translation></message>
    <message><source>Produto </source><translation>¡Producto </translation></message>
    <message><source> não cadastrado no Sistema!</source><translation> no registrado en el Sistema!</translation></message>
    <message><source>O produto </source><translation>¡El producto </translation></message>
    <message><source> já foi incluído no inventário!!!</source><translation> ya fue incluido en el inventario!!!</translation></message>
    <message><source>Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo.</source><translation>¡Atención! No es posible eliminar el ítem porque ya existe un conteo realizado del mismo.</translation></message>
</context>
<context>
    <name>inventory::AddressItems</name>
    <message><source>ID Endereço</source><translation>ID Dirección</translation></message>
    <message><source>Descrição</source><translation>Descripción</translation></message>
    <message><source>Câmara</source><translation>Cámara</translation></message>
    <message><source>Rua</source><translation>Calle</translation></message>
    <message><source>Coluna</source><translation>Columna</translation></message>
    <message><source>Nível</source><translation>Nivel</translation></message>
    <message><source>Apto</source><translation>Apto</translation></message>
    <message><source>Endereço inválido ou não cadastrado.</source><translation>Dirección inválida o no registrada.</translation></message>
    <message><source>Informe o código do endereço para poder gravar !</source><translation>¡Informe el código de la dirección para poder grabar !</translation></message>
    <message><source>O Endereço </source><translation>¡La Dirección </translation></message>
    <message><source> já foi incluído no inventário!!!</source><translation> ya fue incluida en el inventario!!!</translation></message>
    <message><source>Atenção! Não é possível excluir o item pois ja existe contagem realizada do mesmo.</source><translation>¡Atención! No es posible eliminar el ítem porque ya existe un conteo realizado del mismo.</translation></message>
</context>
<context>
    <name>framework::TF_Global_Form5</name>
    <message><source>&lt;Inserir um Título&gt;</source><translation>&lt;Insertar un Título&gt;</translation></message>
</context>
<context>
    <name>framework::TF_Consult_Form5</name>
    <message><source>Fechar a janela</source><translation>Cerrar la ventana</translation></message>
    <message><source>&amp;Localizar</source><translation>&amp;Localizar</translation></message>
    <message><source>Localiza um registro</source><translation>Localiza un registro</translation></message>
    <message><source>&amp;Detalhes</source><translation>&amp;Detalles</translation></message>
    <message><source>Exibir detalhes do item selecionado</source><translation>Mostrar los detalles del ítem seleccionado</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Imprime</translation></message>
    <message><source>Imprimir os dados da consulta</source><translation>Imprimir los datos de la consulta</translation></message>
    <message><source>&amp;Gráfico</source><translation>&amp;Gráfico</translation></message>
    <message><source>Exibir o gráfico da consulta</source><translation>Mostrar el gráfico de la consulta</translation></message>
</context>
<context>
    <name>accounting::TF_ProcessarContabilizacaoInconsistencia</name>
    <message><source>Inconsistências Contábeis</source><translation>Inconsistencias Contables</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Imprime</translation></message>
    <message><source>Imprimir o relatório</source><translation>Imprimir el informe</translation></message>
    <message><source>Empresa</source><translation>Empresa</translation></message>
    <message><source>Data</source><translation>Fecha</translation></message>
    <message><source>Chave</source><translation>Clave</translation></message>
    <message><source>Espécie</source><translation>Tipo</translation></message>
    <message><source>Documento</source><translation>Documento</translation></message>
    <message><source>Descrição</source><translation>Descripción</translation></message>
    <message><source>Total:</source><translation>Total:</translation></message>
    <message><source>Relação Inconsistências Contabilização</source><translation>Listado de Inconsistencias de Contabilización</translation></message>
    <message><source>Empresa:</source><translation>Empresa:</translation></message>
    <message><source>Período:</source><translation>Período:</translation></message>
    <message><source>Emissão:</source><translation>Emisión:</translation></message>
</context>
<context>
    <name>framework::SearchDialog</name>
    <message><source>Pesquisa </source><translation>Búsqueda </translation></message>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>&amp;Cancela</source><translation>&amp;Cancelar</translation></message>
    <message><source>&amp;Tabela</source><translation>&amp;Tabla</translation></message>
    <message><source>OK</source><translation>OK</translation></message>
    <message><source>Cancela</source><translation>Cancelar</translation></message>
</context>
<context>
    <name>framework::ComparisonSearchDialog</name>
    <message><source>&amp;Localizar</source><translation>&amp;Localizar</translation></message>
    <message><source>&amp;Pesquisar</source><translation>&amp;Buscar</translation></message>
    <message><source>Localizar</source><translation>Localizar</translation></message>
    <message><source>&amp;Maiúsculas</source><translation>&amp;Mayúsculas</translation></message>
    <message><source>Mi&amp;núsculas</source><translation>Mi&amp;núsculas</translation></message>
    <message><source>&amp;Idêntico</source><translation>&amp;Idéntico</translation></message>
    <message><source>Localiza um registro</source><translation>Localiza un registro</translation></message>
</context>
<context>
    <name>framework::TF_PesquisaGlobal</name>
    <message><source>&amp;Pesquisar</source><translation>&amp;Buscar</translation></message>
    <message><source>&amp;Localizar</source><translation>&amp;Localizar</translation></message>
    <message><source>Modo de Pesquisa:</source><translation>Modo de Búsqueda:</translation></message>
    <message><source>Conteúdo</source><translation>Contiene</translation></message>
    <message><source>Considera o conteúdo do campo para executar a pesquisa</source><translation>Considera el contenido del campo para realizar la búsqueda</translation></message>
    <message><source>Iniciado por</source><translation>Comienza con</translation></message>
    <message><source>Considera o início do campo para executar a pesquisa</source><translation>Considera el inicio del campo para realizar la búsqueda</translation></message>
    <message><source>Finalizado por</source><translation>Termina con</translation></message>
    <message><source>Considera o final do campo para executar a pesquisa</source><translation>Considera el final del campo para realizar la búsqueda</translation></message>
    <message><source>Erro no filtro!</source><translation>¡Error en el filtro!</translation></message>
</context>
<context>
    <name>framework::TF_PesquisaGlobal5Report</name>
    <message><source>Ativos</source><translation>Activos</translation></message>
    <message><source>Inativos</source><translation>Inactivos</translation></message>
    <message><source>Selecionar Todos</source><translation>Seleccionar Todos</translation></message>
    <message><source>Desmarcar Todos</source><translation>Desmarcar Todos</translation></message>
    <message><source>Inverter Seleção</source><translation>Invertir Selección</translation></message>
    <message><source>Informe uma das situações, "Ativo" ou "Inativo" !</source><translation>¡Seleccione uno de los estados, "Activo" o "Inactivo"!</translation></message>
</context>
<context>
    <name>framework::TF_FiltroGlobal2</name>
    <message><source>Filtro</source><translation>Filtro</translation></message>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>&amp;Cancela</source><translation>&amp;Cancelar</translation></message>
    <message><source>Critério de Seleção</source><translation>Criterio de Selección</translation></message>
    <message><source>Campo</source><translation>Campo</translation></message>
    <message><source>Operador</source><translation>Operador</translation></message>
    <message><source>Valor</source><translation>Valor</translation></message>
    <message><source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source><translation>¡Fecha Inválida!
<byte value="xd"/>Formato válido: DD/MM/AAAA</translation></message>
    <message><source>Erro no Critério de Seleção!</source><translation>¡Error en el Criterio de Selección!</translation></message>
</context>
<context>
    <name>inventory::Captions</name>
    <message><source>.:: Informação ::.</source><translation>.:: Información ::.</translation></message>
    <message><source>.:: Advertência ::.</source><translation>.:: Advertencia ::.</translation></message>
    <message><source>.:: Confirmação ::.</source><translation>.:: Confirmación ::.</translation></message>
    <message><source>.:: Erro ::.</source><translation>.:: Error ::.</translation></message>
</context>
<context>
    <name>inventory::TF_FechamentoContagemInventario</name>
    <message><source>Fechamento Contagem Inventário</source><translation>Cierre de Conteo de Inventario</translation></message>
    <message><source>&amp;Liberar Próxima Contagem</source><translation>&amp;Liberar Próximo Conteo</translation></message>
    <message><source>Liberação para a Próxima Contagem</source><translation>Liberación para el Próximo Conteo</translation></message>
    <message><source>Finalizar</source><translation>Finalizar</translation></message>
    <message><source>Finalizar o Inventário</source><translation>Finalizar el Inventario</translation></message>
    <message><source>&amp;Reabrir</source><translation>&amp;Reabrir</translation></message>
    <message><source>Reabrir o Inventário</source><translation>Reabrir el Inventario</translation></message>
    <message><source>Inventário</source><translation>Inventario</translation></message>
    <message><source>Almoxarifado</source><translation>Almacén</translation></message>
    <message><source>Contagem</source><translation>Conteo</translation></message>
    <message><source>Marcar todas</source><translation>Marcar todas</translation></message>
    <message><source>Desmarcar todas</source><translation>Desmarcar todas</translation></message>
    <message><source>Inverter</source><translation>Invertir</translation></message>
    <message><source>Produtos</source><translation>Productos</translation></message>
    <message><source>Saldo</source><translation>Saldo</translation></message>
    <message><source>Diferença</source><translation>Diferencia</translation></message>
    <message><source>Atualizar</source><translation>Actualizar</translation></message>
    <message><source>Produto</source><translation>Producto</translation></message>
    <message><source>Descrição</source><translation>Descripción</translation></message>
    <message><source>Und.</source><translation>Und.</translation></message>
    <message><source>Qtde.</source><translation>Cant.</translation></message>
    <message><source>Peso</source><translation>Peso</translation></message>
    <message><source>Crítica</source><translation>Crítica</translation></message>
    <message><source>CodBar</source><translation>CodBar</translation></message>
    <message><source>Data Leitura</source><translation>Fecha Lectura</translation></message>
    <message><source>Usuário</source><translation>Usuario</translation></message>
    <message><source>Estação Trabalho</source><translation>Estación de Trabajo</translation></message>
    <message><source>Deseja realizar a liberação para a próxima contagem  ?</source><translation>¿Desea realizar la liberación para el próximo conteo  ?</translation></message>
    <message><source>ATENÇÃO! Existem produtos que não foi realizado a %1ª contagem!. Por favor verifique!</source><translation>¡ATENCIÓN! Existen productos en los que no se realizó el %1º conteo!. ¡Por favor verifique!</translation></message>
    <message><source>Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que </source><translation>¡Atención! No es posible finalizar el Inventario pues la Fecha Base del Stock es mayor que </translation></message>
    <message><source>O saldo de estoque dos produtos selecionados serão atualizados conforme a contagem realizada.</source><translation>El saldo de stock de los productos seleccionados será actualizado conforme al conteo realizado.</translation></message>
    <message><source>Confirma?</source><translation>¿Confirma?</translation></message>
    <message><source>Finalizado com sucesso o processo de Contagem do Inventário!</source><translation>¡Finalizado con éxito el proceso de Conteo del Inventario!</translation></message>
    <message><source>Deseja desfazer a finalização da contagem de Produtos?</source><translation>¿Desea deshacer la finalización del conteo de Productos?</translation></message>
    <message><source>Obs: </source><translation>Obs: </translation></message>
    <message><source>Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes</source><translation>Los movimientos de stock serán excluidos y el saldo volverá a lo que era antes</translation></message>
    <message><source>Este processo poderá demorar alguns minutos ...</source><translation>Este proceso podrá demorar algunos minutos ...</translation></message>
    <message><source>Reaberto com sucesso o processo de Contagem dos Produtos!</source><translation>¡Reabierto con éxito el proceso de Conteo de los Productos!</translation></message>
</context>
<context>
    <name>framework::TF_Print_Form5</name>
    <message><source>Relatorio</source><translation>Informe</translation></message>
    <message><source>&amp;Visualiza</source><translation>&amp;Visualiza</translation></message>
    <message><source>Exibir o relatório em vídeo</source><translation>Mostrar el informe en pantalla</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Imprime</translation></message>
    <message><source>Imprimir o relatório</source><translation>Imprimir el informe</translation></message>
    <message><source>E&amp;xportar</source><translation>E&amp;xportar</translation></message>
    <message><source>Exportar</source><translation>Exportar</translation></message>
    <message><source>&amp;Envia</source><translation>&amp;Envía</translation></message>
    <message><source>Enviar E-mail</source><translation>Enviar correo</translation></message>
    <message><source>Fechar a janela</source><translation>Cerrar la ventana</translation></message>
    <message><source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source><translation>El archivo informado ya existe. <byte value="xd"/>
¿Desea sobrescribir el archivo existente?</translation></message>
    <message><source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source><translation>¡Error al generar el archivo! Verifique si está instalado el programa: Office u OpenOffice.</translation></message>
    <message><source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source><translation>¡Exportación concluida! <byte value="xd"/>
¿Desea ver la planilla?</translation></message>
    <message><source>.:: Processo Concluído ::.</source><translation>.:: Proceso Concluido ::.</translation></message>
    <message><source>Relatório exportado com sucesso</source><translation>Informe exportado con éxito</translation></message>
    <message><source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source><translation>No fue posible iniciar Microsoft Excel u OpenOffice.<byte value="xd"/>
¡Verifique si alguno de estos programas está instalado!</translation></message>
    <message><source>.:: Advertência ::.</source><translation>.:: Advertencia ::.</translation></message>
</context>
<context>
    <name>framework::TF_RelatorioExportar</name>
    <message><source>Exportar</source><translation>Exportar</translation></message>
    <message><source>Caminho</source><translation>Ruta</translation></message>
    <message><source>Formato</source><translation>Formato</translation></message>
    <message><source>&amp;Salvar</source><translation>&amp;Guardar</translation></message>
    <message><source>Salvar</source><translation>Guardar</translation></message>
    <message><source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source><translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation></message>
    <message><source>Planilha (*.xlsx);;Todos (*)</source><translation>Planilla (*.xlsx);;Todos (*)</translation></message>
</context>
<context>
    <name>framework::TF_Preview</name>
    <message><source>Visualização</source><translation>Vista previa</translation></message>
    <message><source>&amp;Sair</source><translation>&amp;Salir</translation></message>
    <message><source>Fechar a janela</source><translation>Cerrar la ventana</translation></message>
    <message><source>&amp;Imprime</source><translation>&amp;Imprime</translation></message>
    <message><source>Imprimir o relatório</source><translation>Imprimir el informe</translation></message>
    <message><source>E&amp;xportar</source><translation>E&amp;xportar</translation></message>
    <message><source>Exportar</source><translation>Exportar</translation></message>
    <message><source>Primeira página</source><translation>Primera página</translation></message>
    <message><source>Página anterior</source><translation>Página anterior</translation></message>
    <message><source>Próxima página</source><translation>Página siguiente</translation></message>
    <message><source>Última página</source><translation>Última página</translation></message>
    <message><source>Paginação</source><translation>Paginación</translation></message>
    <message><source>Ir para a página ...</source><translation>Ir a la página ...</translation></message>
    <message><source>Zoom</source><translation>Zoom</translation></message>
    <message><source>Largura da Página</source><translation>Ancho de la Página</translation></message>
    <message><source>Página Inteira</source><translation>Página Entera</translation></message>
    <message><source>Tamanho Normal</source><translation>Tamaño Normal</translation></message>
    <message><source>Imprime</source><translation>Imprime</translation></message>
    <message><source>Ir para página ...</source><translation>Ir a página ...</translation></message>
    <message><source>Sair</source><translation>Salir</translation></message>
</context>
<context>
    <name>framework::ReportViewer</name>
    <message><source>Página %1 de %2</source><translation>Página %1 de %2</translation></message>
</context>
<context>
    <name>framework::TF_Relatorio_Default5</name>
    <message><source>Visualização</source><translation>Vista previa</translation></message>
    <message><source>Título do Relatório</source><translation>Título del Informe</translation></message>
    <message><source>Emissão:</source><translation>Emisión:</translation></message>
    <message><source>Página:</source><translation>Página:</translation></message>
    <message><source>Korva ERP - Inventário Físico</source><translation>Korva ERP - Inventario Físico</translation></message>
</context>
<context>
    <name>inventory::TF_RelFechamentoContagemInventario</name>
    <message><source>Fechamento Inventário</source><translation>Cierre Inventario</translation></message>
    <message><source>Tipo</source><translation>Tipo</translation></message>
    <message><source>Sintético</source><translation>Sintético</translation></message>
    <message><source>Analítico</source><translation>Analítico</translation></message>
</context>
<context>
    <name>inventory::RelFechamentoLayouts</name>
    <message><source>Fechamento do Inventário (Sintético)</source><translation>Cierre del Inventario (Sintético)</translation></message>
    <message><source>Fechamento do Inventário (Analítico)</source><translation>Cierre del Inventario (Analítico)</translation></message>
    <message><source>Almoxarifado:</source><translation>Almacén:</translation></message>
    <message><source>Inventário:</source><translation>Inventario:</translation></message>
    <message><source>Data Inventário:</source><translation>Fecha Inventario:</translation></message>
    <message><source>Usuário:</source><translation>Usuario:</translation></message>
    <message><source>Emissão:</source><translation>Emisión:</translation></message>
    <message><source>Página:</source><translation>Página:</translation></message>
    <message><source>Produto</source><translation>Producto</translation></message>
    <message><source>Descrição</source><translation>Descripción</translation></message>
    <message><source>Und</source><translation>Und</translation></message>
    <message><source>Qtde</source><translation>Cant</translation></message>
    <message><source>Peso</source><translation>Peso</translation></message>
    <message><source>CodBar</source><translation>CodBar</translation></message>
    <message><source>Usuário Leitura</source><translation>Usuario Lectura</translation></message>
    <message><source>Data Leitura</source><translation>Fecha Lectura</translation></message>
    <message><source>Crítica</source><translation>Crítica</translation></message>
    <message><source>Saldo</source><translation>Saldo</translation></message>
    <message><source>Contagem</source><translation>Conteo</translation></message>
    <message><source>Diferença</source><translation>Diferencia</translation></message>
</context>
<context>
    <name>accounting::InconsistencyReport</name>
    <message><source>Relação Inconsistências Contabilização</source><translation>Relación Inconsistencias Contabilización</translation></message>
    <message><source>Empresa:</source><translation>Empresa:</translation></message>
    <message><source>Período:</source><translation>Período:</translation></message>
    <message><source>Empresa</source><translation>Empresa</translation></message>
    <message><source>Data</source><translation>Fecha</translation></message>
    <message><source>Chave</source><translation>Clave</translation></message>
    <message><source>Espécie</source><translation>Especie</translation></message>
    <message><source>Documento</source><translation>Documento</translation></message>
    <message><source>Descrição</source><translation>Descripción</translation></message>
    <message><source>Emissão:</source><translation>Emisión:</translation></message>
    <message><source>Pag.:</source><translation>Pág.:</translation></message>
</context>
<context>
    <name>inventory::TF_FechamentoInventarioProduto</name>
    <message><source>Fechamento Contagem por Produto e Almoxarifado</source><translation>Cierre de Conteo por Producto y Almacén</translation></message>
    <message><source>Fechamento Contagem por Endereço Almoxarifado</source><translation>Cierre de Conteo por Ubicación de Almacén</translation></message>
    <message><source>&amp;Liberar Próxima Contagem</source><translation>&amp;Liberar Próximo Conteo</translation></message>
    <message><source>Liberação para a Próxima Contagem</source><translation>Liberación para el Próximo Conteo</translation></message>
    <message><source>&amp;Finalizar</source><translation>&amp;Finalizar</translation></message>
    <message><source>Finalizar Contagem</source><translation>Finalizar Conteo</translation></message>
    <message><source>Inventário</source><translation>Inventario</translation></message>
    <message><source>Almoxarifado</source><translation>Almacén</translation></message>
    <message><source>Contagem</source><translation>Conteo</translation></message>
    <message><source>Contagem Divergente</source><translation>Conteo Divergente</translation></message>
    <message><source>Contagem Idêntica</source><translation>Conteo Idéntico</translation></message>
    <message><source>Selecionar Todos</source><translation>Seleccionar Todos</translation></message>
    <message><source>Desmarcar Todos</source><translation>Desmarcar Todos</translation></message>
    <message><source>Inverter Seleção</source><translation>Invertir Selección</translation></message>
    <message><source>Estoque</source><translation>Stock</translation></message>
    <message><source>Atualizar Conforme</source><translation>Actualizar Según</translation></message>
    <message><source>Pallet</source><translation>Pallet</translation></message>
    <message><source>Código</source><translation>Código</translation></message>
    <message><source>Produto</source><translation>Producto</translation></message>
    <message><source>Volumes</source><translation>Volúmenes</translation></message>
    <message><source>Peso</source><translation>Peso</translation></message>
    <message><source>Data Produção</source><translation>Fecha Producción</translation></message>
    <message><source>Data Validade</source><translation>Fecha Vencimiento</translation></message>
    <message><source>Data Contagem</source><translation>Fecha Conteo</translation></message>
    <message><source>Operador</source><translation>Operador</translation></message>
    <message><source>Câmara</source><translation>Cámara</translation></message>
    <message><source>Endereço</source><translation>Ubicación</translation></message>
    <message><source>Divergente</source><translation>Divergente</translation></message>
    <message><source>Atualizar Conforme Contagem</source><translation>Actualizar Según Conteo</translation></message>
    <message><source>Etiqueta</source><translation>Etiqueta</translation></message>
    <message><source>Deseja realizar a liberação para a próxima contagem  ?</source><translation>¿Desea realizar la liberación para el próximo conteo  ?</translation></message>
    <message><source>Os Pallets selecionados serão reendereçados. Confirma?</source><translation>Los Pallets seleccionados serán reubicados. ¿Confirma?</translation></message>
    <message><source>Atenção! Não é possível Liberar Próxima Contagem para esse Inventário pois não foi realizado nenhuma contagem ainda. Por favor verifique!</source><translation>¡Atención! No es posible liberar el próximo conteo de este inventario porque todavía no se realizó ningún conteo. ¡Por favor verifique!</translation></message>
    <message><source>Atenção! Não é permitido finalizar o Inventário com Contagens Divergentes! Realize a liberação da Próxima Contagem!</source><translation>¡Atención! ¡No se permite finalizar el inventario con conteos divergentes! ¡Libere el próximo conteo!</translation></message>
    <message><source>Deseja finalizar a contagem de Produtos?</source><translation>¿Desea finalizar el conteo de Productos?</translation></message>
    <message><source>Obs: </source><translation>Obs: </translation></message>
    <message><source>O estoque será ajustado de acordo com as etiquetas lidas</source><translation>El stock será ajustado de acuerdo con las etiquetas leídas</translation></message>
    <message><source>Este processo poderá demorar alguns minutos ...</source><translation>Este proceso podrá demorar algunos minutos ...</translation></message>
    <message><source>Finalizado com sucesso o processo de Contagem de estoque para este Inventário!</source><translation>¡Finalizado con éxito el proceso de conteo de stock de este inventario!</translation></message>
</context>
</TS>
